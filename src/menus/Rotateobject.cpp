/*
 * Adds a small local turn on each update; a speed of zero leaves the rotation untouched.
 */
#include "menus/Rotateobject.h"

#include "platform/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace mh {

void Rotateobject::update() {
    if (speed != 0.0f)
        transform().rotateLocal(glm::angleAxis(glm::radians(speed), glm::vec3(0, 0, 1)));
}

} // namespace mh
