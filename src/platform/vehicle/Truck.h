#pragma once

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace mh {

/// A truck body: a rigid body on a box that stays upright, driven by `throttle` and `steering`
/// that a controller sets (the player's axes, or a traffic car). Game code only shows, places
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
    /// Reads the "Vertical" and "Horizontal" axes into throttle and steering each step.
    bool playerInput = false;
    float throttle = 0.0f; // -1 (reverse) .. 1
    float steering = 0.0f; // -1 (left) .. 1 (right)

    /// Forward speed in m/s (negative when reversing).
    float speed() const;

    void awake() override;
    void fixedUpdate() override;
};

} // namespace mh
