#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// Circles the player's truck at a fixed distance and height, looking at it. It runs on
/// unscaled time, so it keeps turning while the game is paused.
class OrbitAroundCamera : public Behaviour {
    MH_COMPONENT(OrbitAroundCamera)

    static Ref<OrbitAroundCamera> instance;

    Ref<GameObject> target;
    float distance = 7.0f; // horizontal
    float height = 1.0f;
    float rotateSpeed = 5.0f; // degrees per second of unscaled time
    float x = 0.0f;           // orbit angle, degrees; grows without limit

    void start() override;
    void update() override;
    void lateUpdate() override;
};

} // namespace mh
