/*
 * Times how long a truck has been upside down or stuck under power, and sets it upright on the
 * ground once either lasts giveUpSeconds or the input asks for a reset. The new place and heading
 * come from DriveGoals if the object has one, otherwise from the truck's own pose.
 */
#include "platform/vehicle/TruckRecovery.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Truck.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace mh {
namespace {

// Dropped from this high over the ground, the wheels find it at once without a jolt.
constexpr float kDropHeight = 0.6f;
constexpr float kProbeHeight = 60.0f;

} // namespace

void TruckRecovery::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    auto* body = gameObject().getComponent<RigidBody>();
    if (!truck || !body || body->isKinematic) return; // frozen by the level: leave it be
    const float dt = Time::deltaTime();
    const VehicleInput& in = truck->input;
    // The brake counts too, since Truck drives backward with it in reverse.
    const bool trying = in.throttle > 0.3f || in.brake > 0.3f;
    // Both timers measure unbroken time: one step without the condition starts them again from
    // zero.
    upsideDownFor_ = truck->upsideDown() ? upsideDownFor_ + dt : 0.0f;
    stuckFor_ = trying && std::abs(truck->speed()) < stuckSpeed ? stuckFor_ + dt : 0.0f;
    if (in.reset || upsideDownFor_ >= giveUpSeconds || stuckFor_ >= giveUpSeconds) putBack();
}

void TruckRecovery::putBack() {
    upsideDownFor_ = stuckFor_ = 0.0f;
    ++recoveries_;
    auto* goals = gameObject().getComponent<DriveGoals>();
    glm::vec3 at = goals ? goals->restartPoint() : transform().position();
    GameObject* next = goals ? goals->goal() : nullptr;

    float yaw = eulerFromQuat(transform().rotation()).y;
    if (next) {
        glm::vec3 to = next->transform().position() - at;
        // A yaw of 0 faces +z, so a goal straight along +x gives 90 degrees. A goal right above or
        // below has no heading, and the old yaw stays.
        if (glm::length(glm::vec2(to.x, to.z)) > 1e-3f) yaw = glm::degrees(std::atan2(to.x, to.z));
    }
    // Onto the ground below the point; the truck's own body is not ground.
    glm::vec3 probe = at + glm::vec3(0.0f, kProbeHeight, 0.0f);
    // A hit on the truck itself restarts the ray 5 cm beneath that point, so it does not meet the
    // same face again. If no ground turns up, at keeps its height.
    for (int tries = 0; tries < 3; ++tries) {
        auto hit = Physics::raycast(probe, {0.0f, -1.0f, 0.0f}, 2.0f * kProbeHeight);
        if (!hit) break;
        if (hit->object.get() != &gameObject()) {
            at.y = hit->point.y;
            break;
        }
        probe = hit->point - glm::vec3(0.0f, 0.05f, 0.0f);
    }
    transform().setPositionAndRotation(at + glm::vec3(0.0f, kDropHeight, 0.0f),
                                       angleAxis(yaw, {0.0f, 1.0f, 0.0f}));
    if (auto* body = gameObject().getComponent<RigidBody>()) {
        // Without this the truck would carry its old motion into the new place.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
    Log::info(gameObject().name() + " is put back on its wheels");
}

} // namespace mh
