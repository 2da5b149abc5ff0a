#pragma once

#include "platform/vehicle/VehicleInput.h"

#include <glm/vec3.hpp>
#include <span>

namespace mh {

/// How a computer driver takes a line of points.
struct PursuitSettings {
    float lookahead = 7.0f;          // m: the least distance to the point steered at
    float lookaheadPerSpeed = 0.45f; // s: more of it the faster the truck goes
    float wheelbase = 3.6f;          // m, for the steering angle a curvature asks for
    float maxSteerDegrees = 32.0f;   // the steering angle of full lock
    float cruiseSpeed = 17.0f;       // m/s on a straight
    float cornerAcceleration = 4.5f; // m/s² sideways it dares in a corner
    float braking = 6.0f;            // m/s² it plans to brake with before a corner
    float arriveDistance = 6.0f;     // m: a point this near counts as passed
    float stuckSeconds = 1.5f;       // trying to move but standing this long: back out
    float reverseSeconds = 1.6f;     // how long it backs out, steering the other way
};

/// Pure pursuit along a line of points, with the speed taken from the curvature ahead: it brakes
/// before corners so it reaches each at a speed it can turn at, and backs out when it stands
/// stuck. Plain state, no scene access: the traffic AI and the autopilot both drive with it.
class PursuitDriver {
public:
    struct Pose {
        glm::vec3 position;
        glm::vec3 forward;
        float speed = 0.0f; // m/s along forward, negative when reversing
    };

    PursuitSettings settings;

    /// The controls for one step of `dt` seconds toward `points`, starting at `next` (moved on
    /// past the points it reaches). With `stopAtEnd` it brakes to a halt at the last point.
    VehicleInput drive(const Pose& pose, std::span<const glm::vec3> points, std::size_t& next,
                       bool stopAtEnd, float dt);
    /// The speed it aims for now, m/s (for tests and the profile overlay).
    float targetSpeed() const { return targetSpeed_; }
    bool reversing() const { return reverseLeft_ > 0.0f; }
    void reset();

private:
    float stuckFor_ = 0.0f;
    float reverseLeft_ = 0.0f;
    float reverseSteer_ = 0.0f;
    float targetSpeed_ = 0.0f;
};

} // namespace mh
