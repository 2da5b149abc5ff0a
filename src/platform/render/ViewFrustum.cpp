/*
 * Extracts the six clip planes from a view-projection matrix and tests bounding spheres against
 * them.
 */
#include "platform/render/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace mh {

ViewFrustum ViewFrustum::fromViewProjection(const glm::mat4& viewProjection) {
    // Each plane is row 4 plus or minus another row of the matrix.
    const glm::mat4 rows = glm::transpose(viewProjection);
    ViewFrustum f;
    f.planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals make the plane equation a distance comparable with a radius; a zero-length
    // normal is left undivided.
    for (glm::vec4& p : f.planes_) {
        float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
    return f;
}

// A sphere near a corner can pass while outside the volume, so true means only possibly visible.
bool ViewFrustum::intersectsSphere(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

} // namespace mh
