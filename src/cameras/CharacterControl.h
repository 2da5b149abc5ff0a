#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/CharacterController.h"

namespace mh {

/// First-person walking: the move axes walk the object on its character controller, the mouse
/// turns it and tilts its child "Camera".
class CharacterControl : public Behaviour {
    MH_COMPONENT(CharacterControl)

    float speed = 10.0f;        // units per second
    float sensitivity = 100.0f; // degrees per second per unit of mouse axis
    float xRotation = 0.0f;     // pitch asked for, degrees; only the applied pitch is limited
    Ref<GameObject> cam;
    Ref<CharacterController> charController;

    void start() override;
    void update() override;
    void CameraMovement();
};

} // namespace mh
