#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// Follows the player's truck (tagged "Vehicle") after each frame, with its height and heading
/// damped separately; falls back to the object named "CamLookAt" when the truck is gone.
class SmooothCameraold : public Behaviour {
    MH_COMPONENT(SmooothCameraold)

    Ref<GameObject> target;
    float distance = 10.0f; // horizontal, behind the target
    float height = 5.0f;
    float heightDamping = 2.0f;   // per second
    float rotationDamping = 3.0f; // per second

    void awake() override;
    void lateUpdate() override;
};

} // namespace mh
