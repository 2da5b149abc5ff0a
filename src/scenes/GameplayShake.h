#pragma once

namespace mh {
class GameObject;
class Scene;
} // namespace mh

namespace mh::gameplay {

/// Gives a moving gameplay camera the shake of play: the scene's shake manager with its pool
/// and its three presets (made once per scene), the camera's shake offset, and the knocks of
/// the player's truck starting them.
void cameraShake(Scene& scene, GameObject& camera);

} // namespace mh::gameplay
