#include "platform/vehicle/Autopilot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/GroundPlane.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/WaypointPath.h"

#include <glm/geometric.hpp>

namespace mh {
namespace {

bool gEngaged = false;

// A route point farther than this from the goal does not lead to it.
constexpr float kRouteReach = 40.0f;
constexpr float kRunOn = 15.0f;
constexpr std::size_t kLineRoom = 64;

} // namespace

bool Autopilot::engaged() {
    return gEngaged;
}
void Autopilot::setEngaged(bool engaged) {
    gEngaged = engaged;
}

void Autopilot::awake() {
    // Room for a race route's line before the first goal shows: driving grows no list.
    line_.reserve(kLineRoom);
}

void Autopilot::onDisable() {
    if (!drove_) return;
    if (auto* truck = gameObject().getComponent<Truck>()) truck->input = {};
    drove_ = false;
}

void Autopilot::planLine() {
    line_.clear();
    auto* goals = gameObject().getComponent<DriveGoals>();
    GameObject* goal = goals ? goals->goal() : nullptr;
    if (!goal) return;
    const glm::vec3 at = transform().position();
    const glm::vec3 target = goal->transform().position();
    WaypointPath* route = goals->route.get();
    // Room for the longest line at once, not grown step by step while driving.
    line_.reserve(2 + (route ? route->points.size() : 0));
    if (route && route->points.size() >= 2) {
        const auto& points = route->points;
        const std::size_t last = nearestPoint(points, target);
        std::size_t first = nearestPoint(points, at);
        if (groundDistance(points[last], target) < kRouteReach && first != last) {
            const int step = first < last ? 1 : -1;
            // Past the nearest point already: start at the one after it.
            const glm::vec3 leg = points[first + step] - points[first];
            if (glm::dot(leg, at - points[first]) > 0.0f) first += step;
            for (std::size_t i = first;; i += step) {
                line_.push_back(points[i]);
                if (i == last) break;
            }
        }
    }
    line_.push_back(target);
    // A point beyond the goal, so the truck drives on through it instead of coasting to it.
    const glm::vec3 from = line_.size() >= 2 ? line_[line_.size() - 2] : at;
    const glm::vec3 on = groundPlane(target - from);
    if (glm::length(on) > 1e-3f) line_.push_back(target + glm::normalize(on) * kRunOn);
}

void Autopilot::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    if (!truck || !engaged()) {
        if (drove_ && truck) truck->input = {};
        drove_ = false;
        return;
    }
    drove_ = true;
    if (!PlayerControlGate::openBehindHelp() || Time::timeScale() == 0.0f) {
        truck->input = {};
        return;
    }
    planLine();
    std::size_t next = 0;
    driver_.settings = settings;
    // Through the goal, not to a halt at it: it is a gate to pass.
    truck->input = driver_.drive({transform().position(), transform().forward(), truck->speed()},
                                 line_, next, false, Time::deltaTime());
}

} // namespace mh
