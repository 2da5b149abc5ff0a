#include "platform/vehicle/TrafficCar.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/vehicle/Truck.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace mh {
namespace {

// Steering is full at this angle between heading and waypoint.
constexpr float kFullSteerDegrees = 30.0f;

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0.0f, a.z - b.z));
}

} // namespace

bool TrafficCar::finished() const {
    return path && waypoint >= int(path->points.size());
}

void TrafficCar::onDisable() {
    if (auto* truck = gameObject().getComponent<Truck>()) truck->throttle = truck->steering = 0.0f;
}

void TrafficCar::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    if (!truck) return;
    const glm::vec3 pos = transform().position();
    if (!path) {
        float best = std::numeric_limits<float>::infinity();
        for (auto* candidate : Engine::current().findObjectsOfType<WaypointPath>())
            for (const auto& p : candidate->points)
                if (float d = flatDistance(p, pos); d < best) {
                    best = d;
                    path = candidate;
                    waypoint = -1;
                }
    }
    if (!path || path->points.empty()) {
        truck->throttle = truck->steering = 0.0f;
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
    while (waypoint < int(points.size()) && flatDistance(points[waypoint], pos) < arriveDistance)
        ++waypoint;
    if (waypoint >= int(points.size())) {
        truck->throttle = truck->steering = 0.0f;
        return;
    }
    glm::vec3 to = points[waypoint] - pos;
    glm::vec3 fwd = transform().forward();
    to.y = fwd.y = 0;
    if (glm::length(to) < 1e-4f || glm::length(fwd) < 1e-4f) return;
    to = glm::normalize(to);
    fwd = glm::normalize(fwd);
    // Positive about +y turns toward +x: a waypoint to the right steers right.
    float angle = glm::degrees(std::atan2(glm::cross(fwd, to).y, glm::dot(fwd, to)));
    truck->steering = clamp(angle / kFullSteerDegrees, -1.0f, 1.0f);
    truck->throttle = throttle * (1.0f - 0.5f * std::abs(truck->steering));
}

} // namespace mh
