#pragma once

#include <glm/vec3.hpp>

namespace mh {

class GameObject;

/// Keeps a camera on the near side of hills, walls and the ground between it and what it looks
/// at: a sphere swept from the look-at point to the wanted spot stops where it first touches.
class CameraObstruction {
public:
    // m kept between the lens and any surface; small enough that a camera resting just above a
    // ledge behind the truck is not pulled off it.
    static constexpr float kRadius = 0.25f;

    /// `wanted`, or the point short of it where the sweep from `pivot` is stopped. The target's
    /// own colliders (`ignore` and its subtree) never stop it.
    static glm::vec3 keepClear(const glm::vec3& pivot, const glm::vec3& wanted,
                               const GameObject* ignore);
};

} // namespace mh
