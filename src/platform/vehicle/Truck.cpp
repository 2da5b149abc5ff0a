#include "platform/vehicle/Truck.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace mh {
namespace {

// Below this forward speed the truck turns less, and not at all when standing.
constexpr float kFullTurnSpeed = 5.0f;

glm::vec3 flatForward(const Transform& t) {
    glm::vec3 f = t.forward();
    f.y = 0;
    float len = glm::length(f);
    return len > 1e-4f ? f / len : glm::vec3(0.0f);
}

} // namespace

void Truck::awake() {
    if (!gameObject().getComponent<RigidBody>()) {
        auto& rb = gameObject().addComponent<RigidBody>();
        rb.mass = mass;
        rb.angularDrag = 0.5f;
        rb.freezeRotationX = rb.freezeRotationZ = true;
    }
    if (!gameObject().getComponent<BoxCollider>()) {
        auto& box = gameObject().addComponent<BoxCollider>();
        box.size = size;
        box.center = {0.0f, size.y * 0.5f, 0.0f};
        box.friction = 0.0f; // the drive model does its own grip; sliding friction would fight it
    }
}

float Truck::speed() const {
    auto* rb = gameObject().getComponent<RigidBody>();
    return rb ? glm::dot(rb->velocity(), flatForward(transform())) : 0.0f;
}

void Truck::fixedUpdate() {
    auto* rb = gameObject().getComponent<RigidBody>();
    if (!rb || rb->isKinematic) return;
    const float dt = Time::deltaTime();
    const glm::vec3 fwd = flatForward(transform());
    if (fwd == glm::vec3(0.0f)) return;
    const glm::vec3 right{fwd.z, 0.0f, -fwd.x};
    const glm::vec3 v = rb->velocity();
    float along = glm::dot(v, fwd);
    float side = glm::dot(v, right);

    const float t = clamp(input.throttle - input.brake, -1.0f, 1.0f);
    const float target = t >= 0 ? t * maxSpeed : t * reverseSpeed;
    const bool slowing = std::abs(target) < std::abs(along) || target * along < 0;
    along = moveTowards(along, target, (slowing ? braking : acceleration) * dt);
    side *= std::max(0.0f, 1.0f - grip * dt);
    rb->setVelocity(fwd * along + right * side + glm::vec3(0.0f, v.y, 0.0f));

    const float yaw = clamp(input.steer, -1.0f, 1.0f) * glm::radians(turnRate) *
                      clamp(along / kFullTurnSpeed, -1.0f, 1.0f);
    rb->setAngularVelocity({0.0f, yaw, 0.0f});
}

} // namespace mh
