#pragma once

namespace mh {

class GameObject;

/// The house advert's face in a window: a full-screen canvas over every screen with a card that
/// tells the player something worth the pause (HouseAdvertCard), a hint and a close button.
/// Esc, Enter, the pad and time close it too (the overlay's own behaviour).
void buildHouseAdvertFace(GameObject& overlay);

} // namespace mh
