#include "platform/physics/ImpactSensor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include <glm/geometric.hpp>

namespace mh {
namespace {
/// The hardest a truck's own engine or brakes change its speed, m/s².
constexpr float kDrivingAcceleration = 15.0f;
} // namespace

void ImpactSensor::fixedUpdate() {
    const RigidBody* body = gameObject().getComponent<RigidBody>();
    const float dt = Time::fixedDeltaTime();
    const glm::vec3 position = transform().position();
    if (!body || body->isKinematic) {
        samples_ = 0; // frozen: start afresh once it moves again
        return;
    }
    const glm::vec3 velocity = body->velocity();
    // A body put somewhere else (a reset onto the road) jumped, it did not crash.
    if (samples_ > 0 &&
        glm::length(position - lastPosition_) > glm::length(velocity) * dt * 2.0f + 0.5f)
        samples_ = 0;
    lastPosition_ = position;
    quietLeft_ -= dt;

    const int span = samples_ < kWindow ? samples_ : kWindow;
    const glm::vec3 before = history_[static_cast<std::size_t>((next_ + kWindow - span) % kWindow)];
    history_[static_cast<std::size_t>(next_)] = velocity;
    next_ = (next_ + 1) % kWindow;
    ++samples_;
    if (span == 0 || quietLeft_ > 0.0f) return;

    const float window = static_cast<float>(span) * dt;
    const glm::vec3 change = velocity - before - Physics::gravity() * window;
    const float length = glm::length(change);
    const float excess = length - kDrivingAcceleration * window;
    if (!(excess >= bumpThreshold)) return;

    last_.speedChange = excess;
    last_.position = position;
    if (change.y > 0.7f * length && excess >= bumpThreshold * 2.0f)
        last_.kind = Impact::Kind::Landing;
    else if (excess >= crashThreshold)
        last_.kind = Impact::Kind::Crash;
    else
        last_.kind = Impact::Kind::Bump;
    ++impacts_;
    quietLeft_ = quietTime;
    samples_ = 0; // the change is told once
}

} // namespace mh
