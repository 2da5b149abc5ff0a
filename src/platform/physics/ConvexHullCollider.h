#pragma once

#include "platform/physics/Collider.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace mh {

/// The smallest convex solid around the points, in the object's own frame: rocks and other
/// lumpy props, far cheaper to hit than their triangles. It may also shape a moving body.
class ConvexHullCollider : public Collider {
    MH_COMPONENT(ConvexHullCollider)

    /// At least four points not all in one plane; the hull keeps only its corners. Colliders
    /// handed the same list share one hull.
    std::shared_ptr<const std::vector<glm::vec3>> points;
};

} // namespace mh
