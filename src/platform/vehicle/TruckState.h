#pragma once

#include "platform/physics/Surface.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// One wheel as it is now.
struct WheelState {
    float spin = 0.0f;            // radians the wheel has turned (for the visual wheel)
    float angularVelocity = 0.0f; // rad/s, positive rolling forward
    float suspension = 0.0f;      // m the hub hangs below full bump (0 .. travel)
    bool contact = false;
    float load = 0.0f;      // N pressing the tyre on the ground
    float slipRatio = 0.0f; // (wheel speed - ground speed) / ground speed
    float slipAngle = 0.0f; // degrees between where the wheel points and where it goes
    SurfaceKind surface = SurfaceKind::Dirt; // the kind weighing most under the wheel
};

/// A truck's live state: enough, with the body's pose and speed, to replay a run exactly.
struct TruckState {
    std::array<WheelState, 4> wheels; // front left, front right, rear left, rear right
    float engineRpm = 0.0f;
    int gear = 1;            // -1 reverse, 0 neutral, 1.. forward
    float shiftTimer = 0.0f; // s left of the gear change under way
    float steerAngle = 0.0f; // degrees of the front wheels, positive to the right
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};

} // namespace mh
