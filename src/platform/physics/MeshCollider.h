#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace mh {

/// A triangle mesh in the object's own frame. It is always static (a moving mesh would need a
/// convex hull, which nothing here uses); on an object under a rigid body it is left out.
class MeshCollider : public Collider {
    MH_COMPONENT(MeshCollider)

    std::vector<glm::vec3> vertices;
    /// Three indices per triangle; a triangle naming a missing vertex is skipped.
    std::vector<std::uint32_t> indices;
};

} // namespace mh
