#pragma once

namespace mh {
class GameObject;
class Scene;
} // namespace mh

namespace mh::gameplay {

/// The driving camera hears the level (the opponent's truck is heard from where it drives),
/// and the level's music loops under it.
void drivingSound(Scene& scene, GameObject& camera);

} // namespace mh::gameplay
