#pragma once

#include "platform/core/Component.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace mh {

/// A line of world points for traffic cars to drive along, in order.
class WaypointPath : public Component {
    MH_COMPONENT(WaypointPath)

    std::vector<glm::vec3> points;
};

// Routes are lines on the ground, so "nearest" below is measured on the ground plane: a truck
// on a hill picks the route it stands over, not one that happens to run at its height.

/// The index of the point nearest `at`; the first of equals, 0 when there are none.
std::size_t nearestPoint(std::span<const glm::vec3> points, const glm::vec3& at);

/// The shown path with the point nearest `at` (the first of equals in the scene's order), or
/// nullptr when no shown path has a point.
WaypointPath* nearestShownPath(const glm::vec3& at);

} // namespace mh
