#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

// Measures on the ground plane (x, z), for lines laid on the ground: a point on a hill is as
// near a route below it as one on the level.
namespace mh {

/// v with its height dropped.
inline glm::vec3 groundPlane(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

/// The distance from a to b seen from above.
inline float groundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(groundPlane(a - b));
}

} // namespace mh
