#include "cameras/OrbitAroundCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/LookAt.h"
#include "platform/math/Rotation.h"

namespace mh {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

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
    self.setPosition(angleAxis(x, kUp) * glm::vec3(0.0f, height, -distance) + centre);
    lookAt(self, centre, kUp);
}

} // namespace mh
