#pragma once

namespace mh {

class GameObject;

/// The house advert's face in a window: a full-screen canvas over every screen with a title, a
/// hint and a close button. Escape and time close it too (the overlay's own behaviour).
void buildHouseAdvertFace(GameObject& overlay);

} // namespace mh
