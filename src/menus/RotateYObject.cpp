/*
 * Adds a small local turn on each update; a speed of zero leaves the rotation untouched.
 */
#include "menus/RotateYObject.h"

#include "platform/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace mh {

void RotateYObject::update() {
    if (speed != 0.0f)
        transform().rotateLocal(glm::angleAxis(glm::radians(speed), glm::vec3(0, 1, 0)));
}

} // namespace mh
