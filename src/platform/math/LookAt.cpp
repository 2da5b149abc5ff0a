/*
 * Passes the unnormalised offset to lookRotation(), which scales it, and stops earlier when that
 * offset is shorter than 1e-6.
 */
#include "platform/math/LookAt.h"

#include "platform/math/Rotation.h"

#include <glm/geometric.hpp>

namespace mh {

void lookAt(Transform& t, const glm::vec3& worldPoint, const glm::vec3& up) {
    const glm::vec3 dir = worldPoint - t.position();
    if (glm::length(dir) < 1e-6f) return;
    t.setRotation(lookRotation(dir, up));
}

} // namespace mh
