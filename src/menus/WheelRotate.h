#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Turns its object by `speed` degrees every frame about its own x axis: the wheels of the menu
/// truck; the show switches it on and off. The angle is per frame, so the turn follows the frame
/// rate and goes on at time scale 0.
class WheelRotate : public Behaviour {
    MH_COMPONENT(WheelRotate)

    float speed = 0.0f;

    void update() override;
};

} // namespace mh
