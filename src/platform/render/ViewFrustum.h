#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace mh {

/// The six planes of a view-projection's clip volume, for throwing away what cannot be seen.
class ViewFrustum {
public:
    /// From a view-projection whose clip depth runs -w..w (GL's convention).
    static ViewFrustum fromViewProjection(const glm::mat4& viewProjection);
    /// False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_{}; // xyz inward normal (unit), w distance
};

} // namespace mh
