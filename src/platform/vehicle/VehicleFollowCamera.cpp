/*
 * Places a camera behind a followed object on each fixed step. It smooths the object's heading,
 * steps back and up from the object along it, corrects that place for the ground, obstructions and
 * clearance in turn, and finally aims. The smoothed heading and its velocity carry over between
 * steps, while firstFrame makes the next step take the heading unsmoothed.
 */
#include "platform/vehicle/VehicleFollowCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/LookAt.h"
#include "platform/math/Rotation.h"
#include "platform/math/SmoothDamp.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/CameraClearance.h"
#include "platform/vehicle/CameraObstruction.h"
#include "platform/vehicle/CameraSettings.h"
#include "platform/vehicle/TruckRecovery.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace mh {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// How far below its wanted place the camera looks for ground, and how high it keeps above it.
constexpr float kGroundClearance = 0.8f;

} // namespace

void VehicleFollowCamera::start() {
    if (GameObject* vehicle = Engine::current().findWithTag("Vehicle")) target = vehicle;
}

void VehicleFollowCamera::onEnable() {
    firstFrame = true;
}

void VehicleFollowCamera::fixedUpdate() {
    // Searches again on each step until a tagged object turns up.
    if (!target) start();
    follow();
}

float VehicleFollowCamera::AngleSigned(const glm::vec3& v1, const glm::vec3& v2,
                                       const glm::vec3& n) {
    // The lengths of v1 and v2 cancel out in atan2. From +z to +x about +y gives +90 degrees.
    return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * 57.29578f;
}

void VehicleFollowCamera::follow() {
    GameObject* followed = target.get();
    if (!followed) return;
    const Transform& t = followed->transform();
    Transform& self = transform();
    const glm::vec3 targetPos = t.position();
    const glm::vec3 f = t.forward();

    // Put back on its wheels since the last step, facing anywhere: the view starts again behind
    // it instead of swinging round over it.
    if (auto* recovery = followed->getComponent<TruckRecovery>()) {
        // Counts are compared only for the same component, so a change of target is not taken for
        // a recovery.
        if (recovery == recoverySeen_.get() && recovery->recoveries() != recoveriesSeen_) {
            firstFrame = true;
            targetForwardVelocity = glm::vec3(0.0f);
        }
        recoverySeen_ = *recovery;
        recoveriesSeen_ = recovery->recoveries();
    }
    if (firstFrame) {
        targetForward = f;
        firstFrame = false;
    } else {
        targetForward =
            smoothDamp(targetForward, f, targetForwardVelocity, smoothing, Time::deltaTime());
    }
    // Must come before setPosition: it measures from where the camera stood after the last step.
    angle = AngleSigned(f, targetPos - self.position(), kUp);

    if (takeSettings) {
        distance = CameraSettings::current().distance;
        height = CameraSettings::current().height;
    }
    glm::vec3 p = targetPos - targetForward * distance + kUp * height;
    // With the ground 0.3 m below p, p rises by 0.5 m.
    if (auto hit = Physics::raycast(p, -kUp, kGroundClearance, Physics::kDefaultLayers))
        p = hit->point + kUp * kGroundClearance;
    p = CameraObstruction::keepClear(targetPos + kUp * targetUpOffset, p, followed);
    p = CameraClearance::lift(p, *followed);
    self.setPosition(p);

    lookAt(self, targetPos + kUp * targetUpOffset + f * targetForwardOffset, kUp);
    // Multiplying on the left turns the finished aim about the world's up axis, not the camera's
    // tilted one, so lookAt has to run first.
    self.setRotation(angleAxis(-(angle * angleFollowStrength), kUp) * self.rotation());
}

} // namespace mh
