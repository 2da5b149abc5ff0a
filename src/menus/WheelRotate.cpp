/*
 * Adds a small local rotation to the object on each update, unless speed is zero.
 */
#include "menus/WheelRotate.h"

#include "platform/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace mh {

void WheelRotate::update() {
    if (speed != 0.0f)
        transform().rotateLocal(glm::angleAxis(glm::radians(speed), glm::vec3(1, 0, 0)));
}

} // namespace mh
