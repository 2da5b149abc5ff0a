/*
 * Each frame eases the camera's heading and height towards the target's, places the camera at the
 * set distance behind that heading, and then corrects the place for obstructions and clearance.
 */
#include "cameras/SmooothCameraold.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/LookAt.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Rotation.h"
#include "platform/vehicle/CameraClearance.h"
#include "platform/vehicle/CameraObstruction.h"

namespace mh {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Obstructions are looked for from above the truck's roof, not from the ground under it.
constexpr float kPivotHeight = 1.5f;
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

} // namespace

void SmooothCameraold::awake() {
    if (GameObject* vehicle = Engine::current().findWithTag("Vehicle")) target = vehicle;
}

void SmooothCameraold::lateUpdate() {
    if (!target)
        if (GameObject* lookAtPoint = Engine::current().find("CamLookAt")) target = lookAtPoint;
    GameObject* followed = target.get();
    if (!followed) return;
    const Transform& t = followed->transform();
    Transform& self = transform();

    const glm::vec3 targetPos = t.position();
    const float wantedAngle = eulerFromQuat(t.rotation()).y;
    const float wantedHeight = targetPos.y + height;
    float currentAngle = eulerFromQuat(self.rotation()).y;
    // The easing starts from the pose the last frame left, corrections included, so no separate
    // state is kept.
    float currentHeight = self.position().y;

    // Scaled time: while the game is paused the camera keeps its heading and height.
    const float dt = Time::deltaTime();
    // Each frame closes damping * dt of the gap: with the defaults and a frame of 0.02 s, 6 % of
    // the angle and 4 % of the height.
    currentAngle = lerpAngle(currentAngle, wantedAngle, rotationDamping * dt);
    currentHeight = lerp(currentHeight, wantedHeight, heightDamping * dt);

    glm::vec3 p = targetPos - angleAxis(currentAngle, kUp) * kForward * distance;
    // The offset is horizontal, so p still has the target's own height until this line.
    p.y = currentHeight;
    p = CameraObstruction::keepClear(targetPos + kUp * kPivotHeight, p, followed);
    self.setPosition(CameraClearance::lift(p, *followed));
    lookAt(self, targetPos, kUp);
}

} // namespace mh
