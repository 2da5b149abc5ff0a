#pragma once

#include "platform/core/Behaviour.h"
#include "platform/vehicle/VehicleInput.h"

#include <glm/vec3.hpp>

namespace mh {

/// A truck body: a rigid body on a box that stays upright, driven by the `input` that a
/// controller sets (the player's devices, the traffic AI, the autopilot). Game code only shows, places
/// and freezes it (through its RigidBody). Missing body and box are added when it wakes.
class Truck : public Behaviour {
    MH_COMPONENT(Truck)

    /// The box, standing on the object's origin.
    glm::vec3 size{2.4f, 2.0f, 5.5f};
    float mass = 1800.0f;
    float maxSpeed = 22.0f;    // m/s forward
    float reverseSpeed = 6.0f; // m/s backward
    float acceleration = 7.0f; // m/s²
    float braking = 14.0f;     // m/s², also when rolling without throttle
    float turnRate = 70.0f;    // degrees per second at speed
    float grip = 6.0f;         // per second: how fast a sideways slide dies out
    /// Written each step by the one controller that drives this truck.
    VehicleInput input;

    /// Forward speed in m/s (negative when reversing).
    float speed() const;

    void awake() override;
    void fixedUpdate() override;
};

} // namespace mh
