#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>
#include <limits>
#include <optional>

namespace mh {

struct RaycastHit {
    glm::vec3 point;
    glm::vec3 normal;
    float distance;
    /// The object of the collider that was hit (for a rigid body: the body's object).
    Ref<GameObject> object;
};

/// Queries of the current engine's physics world.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultLayers = ~(1 << kIgnoreRaycastLayer);
    /// Rays longer than this are cut here: longer ones lose all precision.
    static constexpr float kMaxRayLength = 100000.0f;

    /// The first surface along the ray on the layers of the mask. Trigger volumes have no
    /// surface and are never hit; nor is a collider the ray starts inside.
    static std::optional<RaycastHit>
    raycast(glm::vec3 origin, glm::vec3 direction,
            float maxDistance = std::numeric_limits<float>::infinity(),
            int layerMask = kDefaultLayers);
    /// The first surface a sphere of `radius` touches when swept from `origin` along the ray;
    /// `distance` is how far its centre got. Triggers, and `ignore` with its subtree, are not hit.
    static std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                float maxDistance, int layerMask = kDefaultLayers,
                                                const GameObject* ignore = nullptr);
    static glm::vec3 gravity();
};

} // namespace mh
