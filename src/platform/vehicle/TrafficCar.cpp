/*
 * Each physics step finds a path if none is set, settles the waypoint index and lets the pursuit
 * driver fill the truck's input.
 */
#include "platform/vehicle/TrafficCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/Truck.h"

#include <algorithm>

namespace mh {

bool TrafficCar::finished() const {
    // Compared as signed, so -1 is unfinished; with 5 points, 5 is finished.
    return path && waypoint >= int(path->points.size());
}

void TrafficCar::onDisable() {
    if (auto* truck = gameObject().getComponent<Truck>()) truck->input = {};
    // Drops a half-done reverse, which would otherwise resume on enabling.
    driver_.reset();
}

void TrafficCar::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    if (!truck) return;
    const glm::vec3 pos = transform().position();
    if (!path) {
        path = nearestShownPath(pos);
        if (path) waypoint = -1; // a path of its own finding: driven from its nearest point
    }
    if (!path || path->points.empty()) {
        truck->input = {};
        return;
    }
    const auto& points = path->points;
    if (waypoint < 0) waypoint = int(nearestPoint(points, pos));
    // An index past the end becomes the size, where the driver only brakes.
    std::size_t next = std::size_t(std::min(waypoint, int(points.size())));
    driver_.settings = settings;
    truck->input = driver_.drive({pos, transform().forward(), truck->speed()}, points, next, true,
                                 Time::deltaTime());
    waypoint = int(next);
}

} // namespace mh
