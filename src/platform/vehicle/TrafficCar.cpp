/*
 * Drives a truck along a path by handing its pose and waypoint to a pursuit driver each physics
 * step. A car without a path takes the one with the nearest point, then joins it at its nearest
 * waypoint and follows the points in order to a halt at the end.
 */
#include "platform/vehicle/TrafficCar.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/core/Time.h"
#include "platform/vehicle/Truck.h"

#include <glm/geometric.hpp>
#include <limits>

namespace mh {
namespace {

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0.0f, a.z - b.z));
}

// Routes a car may take; room for a level's few, so the first pick makes no list.
ShownComponents<WaypointPath> shownPaths(16);

} // namespace

bool TrafficCar::finished() const {
    // A waypoint equal to the point count means the last point was reached; a car without a path
    // is not finished.
    return path && waypoint >= int(path->points.size());
}

void TrafficCar::onDisable() {
    if (auto* truck = gameObject().getComponent<Truck>()) truck->input = {};
    driver_.reset();
}

void TrafficCar::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    if (!truck) return;
    const glm::vec3 pos = transform().position();
    if (!path) {
        float best = std::numeric_limits<float>::infinity();
        for (auto* candidate : shownPaths.of(Engine::current()))
            for (const auto& p : candidate->points)
                if (float d = flatDistance(p, pos); d < best) {
                    best = d;
                    path = candidate;
                    // A negative waypoint makes the search below choose where to join the new
                    // path.
                    waypoint = -1;
                }
    }
    if (!path || path->points.empty()) {
        truck->input = {};
        return;
    }
    const auto& points = path->points;
    if (waypoint < 0) {
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < int(points.size()); ++i)
            if (float d = flatDistance(points[i], pos); d < best) {
                best = d;
                waypoint = i;
            }
    }
    // The cap keeps the index within the path even if it now has fewer points than the waypoint
    // reached.
    std::size_t next = std::size_t(std::min(waypoint, int(points.size())));
    // Copied each step, so changed settings take effect at the next drive call.
    driver_.settings = settings;
    truck->input = driver_.drive({pos, transform().forward(), truck->speed()}, points, next, true,
                                 Time::deltaTime());
    // The driver moved next past the points it reached, so progress must be stored for the
    // following step.
    waypoint = int(next);
}

} // namespace mh
