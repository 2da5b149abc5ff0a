#include "platform/vehicle/PursuitDriver.h"

#include "platform/math/GroundPlane.h"
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace mh {
namespace {

// Turn between two legs, radians, 0 on a straight.
float turnAngle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 u = groundPlane(b - a), v = groundPlane(c - b);
    float lu = glm::length(u), lv = glm::length(v);
    if (lu < 1e-3f || lv < 1e-3f) return 0.0f;
    return std::acos(clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f));
}

// Below this speed, while it tries to move, the truck counts as standing.
constexpr float kStandingSpeed = 0.6f;

} // namespace

void PursuitDriver::reset() {
    stuckFor_ = reverseLeft_ = reverseSteer_ = targetSpeed_ = 0.0f;
}

VehicleInput PursuitDriver::drive(const Pose& pose, std::span<const glm::vec3> points,
                                  std::size_t& next, bool stopAtEnd, float dt) {
    VehicleInput in;
    const PursuitSettings& s = settings;
    while (next < points.size() && groundDistance(points[next], pose.position) < s.arriveDistance)
        ++next;
    if (next >= points.size()) {
        in.brake = stopAtEnd && std::abs(pose.speed) > 0.3f ? 1.0f : 0.0f;
        targetSpeed_ = 0.0f;
        return in;
    }
    const glm::vec3 fwd = groundPlane(pose.forward);
    if (glm::length(fwd) < 1e-4f) return in; // standing on its nose or tail: recovery's turn

    // The point steered at: `reach` metres along the line from the truck.
    const float speed = std::abs(pose.speed);
    float reach = s.lookahead + s.lookaheadPerSpeed * speed;
    glm::vec3 from = pose.position;
    glm::vec3 aim = points[next];
    for (std::size_t i = next; i < points.size(); ++i) {
        float leg = groundDistance(points[i], from);
        aim = points[i];
        if (leg >= reach) {
            aim = from + (points[i] - from) * (reach / leg);
            break;
        }
        reach -= leg;
        from = points[i];
    }

    const glm::vec3 to = groundPlane(aim - pose.position);
    const float distance = glm::length(to);
    float steer = 0.0f;
    if (distance > 1e-3f) {
        const glm::vec3 f = glm::normalize(fwd);
        // Positive about +y turns toward +x: a point to the right steers right.
        const float alpha = std::atan2(glm::cross(f, to).y, glm::dot(f, to));
        const float curvature = 2.0f * std::sin(alpha) / distance;
        const float angle = std::atan(curvature * s.wheelbase);
        steer = std::abs(alpha) > glm::radians(90.0f)
                    ? std::copysign(1.0f, alpha)
                    : clamp(angle / glm::radians(s.maxSteerDegrees), -1.0f, 1.0f);
    }

    // Speed: the slowest of what each corner ahead allows, less what braking from here gains.
    float target = s.cruiseSpeed;
    const float horizon = speed * speed / (2.0f * s.braking) + 30.0f;
    float along = groundDistance(points[next], pose.position);
    glm::vec3 prev = pose.position;
    for (std::size_t i = next; i < points.size() && along < horizon; ++i) {
        float allowed = s.cruiseSpeed;
        if (i + 1 < points.size()) {
            const float legs =
                0.5f * (groundDistance(points[i], prev) + groundDistance(points[i + 1], points[i]));
            const float bend = turnAngle(prev, points[i], points[i + 1]);
            if (bend > 1e-3f && legs > 1e-3f)
                allowed = std::sqrt(s.cornerAcceleration * std::max(legs, s.arriveDistance) / bend);
        } else if (stopAtEnd) {
            allowed = 0.0f;
        }
        target = std::min(target, std::sqrt(allowed * allowed + 2.0f * s.braking * along));
        if (i + 1 < points.size()) along += groundDistance(points[i + 1], points[i]);
        prev = points[i];
    }
    // A sharp turn toward the aim wants a slow truck whatever the line ahead says.
    target = std::min(target, s.cruiseSpeed * (1.0f - 0.55f * std::abs(steer)) + 3.0f);
    targetSpeed_ = target;

    if (reverseLeft_ > 0.0f) {
        reverseLeft_ -= dt;
        in.brake = 1.0f; // held at a standstill, the brake backs up
        in.steer = reverseSteer_;
        return in;
    }

    if (pose.speed < target - 0.5f) {
        in.throttle = clamp(0.35f + 0.25f * (target - pose.speed), 0.0f, 1.0f);
    } else if (pose.speed > target + 1.0f) {
        in.brake = clamp(0.2f * (pose.speed - target), 0.0f, 1.0f);
    }
    in.steer = steer;

    stuckFor_ = in.throttle > 0.3f && speed < kStandingSpeed ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ >= s.stuckSeconds) {
        stuckFor_ = 0.0f;
        reverseLeft_ = s.reverseSeconds;
        // Backing out with the wheels the other way swings the nose toward the line.
        reverseSteer_ = steer >= 0.0f ? -1.0f : 1.0f;
    }
    return in;
}

} // namespace mh
