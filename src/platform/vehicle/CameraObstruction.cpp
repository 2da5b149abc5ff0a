/*
 * Pulls a wanted camera position back along its line from the pivot to where a swept sphere first
 * touches something.
 */
#include "platform/vehicle/CameraObstruction.h"

#include "platform/physics/Physics.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace mh {

glm::vec3 CameraObstruction::keepClear(const glm::vec3& pivot, const glm::vec3& wanted,
                                       const GameObject* ignore) {
    const glm::vec3 line = wanted - pivot;
    const float length = glm::length(line);
    // Written negated so a NaN length also returns here; below this length the division by it is
    // unreliable.
    if (!(length > 1e-4f)) return wanted;
    auto hit = Physics::sphereCast(pivot, kRadius, line, length, Physics::kDefaultLayers, ignore);
    if (!hit) return wanted;
    return pivot + line / length * std::clamp(hit->distance, 0.0f, length);
}

} // namespace mh
