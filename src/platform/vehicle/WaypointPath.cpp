/*
 * Finds the route and the route point nearest a place by linear search over ground distances.
 * nearestShownPath uses nearestPoint to reduce a path to its closest point, then compares those
 * distances between paths.
 */
#include "platform/vehicle/WaypointPath.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/math/GroundPlane.h"

#include <limits>

namespace mh {
namespace {

// Routes a truck may take; room for a level's few, so the first pick makes no list.
ShownComponents<WaypointPath> shownPaths(16);

} // namespace

std::size_t nearestPoint(std::span<const glm::vec3> points, const glm::vec3& at) {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    // The strict comparison keeps the first of equals: distances 5, 3, 3 give index 1.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (const float d = groundDistance(points[i], at); d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    return best;
}

WaypointPath* nearestShownPath(const glm::vec3& at) {
    WaypointPath* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (WaypointPath* path : shownPaths.of(Engine::current())) {
        // nearestPoint returns 0 for an empty list, so indexing it below would read past the end.
        if (path->points.empty()) continue;
        const float d = groundDistance(path->points[nearestPoint(path->points, at)], at);
        if (d < bestDistance) {
            bestDistance = d;
            best = path;
        }
    }
    return best;
}

} // namespace mh
