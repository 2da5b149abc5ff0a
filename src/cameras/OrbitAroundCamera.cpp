/*
 * Each frame the orbit angle grows, gives a point on a circle around the target, and the camera
 * moves there once obstructions and clearance have had their say. start and update only find the
 * target; without one, lateUpdate leaves the camera where it is.
 */
#include "cameras/OrbitAroundCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/LookAt.h"
#include "platform/math/Rotation.h"
#include "platform/vehicle/CameraClearance.h"
#include "platform/vehicle/CameraObstruction.h"

namespace mh {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Obstructions are looked for from above the truck's roof, not from the ground under it.
constexpr float kPivotHeight = 1.5f;

} // namespace

Ref<OrbitAroundCamera> OrbitAroundCamera::instance;

void OrbitAroundCamera::start() {
    instance = this;
    if (GameObject* vehicle = Engine::current().findWithTag("Vehicle")) target = vehicle;
}

void OrbitAroundCamera::update() {
    if (!target)
        if (GameObject* player = Engine::current().findWithTag("Player")) target = player;
}

void OrbitAroundCamera::lateUpdate() {
    GameObject* circled = target.get();
    if (!circled) return;
    x += Time::unscaledDeltaTime() * rotateSpeed;
    const glm::vec3 centre = circled->transform().position();
    Transform& self = transform();
    // The offset turns about the world's up axis, whatever the truck's heading: at 90 degrees the
    // default (0, 1, -7) becomes (-7, 1, 0).
    const glm::vec3 wanted = angleAxis(x, kUp) * glm::vec3(0.0f, height, -distance) + centre;
    const glm::vec3 clear =
        CameraObstruction::keepClear(centre + kUp * kPivotHeight, wanted, circled);
    self.setPosition(CameraClearance::lift(clear, *circled));
    lookAt(self, centre, kUp);
}

} // namespace mh
