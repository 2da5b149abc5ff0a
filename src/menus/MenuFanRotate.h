#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Turns its object by `speed` degrees every frame about its own y axis: fans and other props
/// turning about their own up axis. The angle is per frame, so the turn follows the frame rate and
/// goes on at time scale 0.
class MenuFanRotate : public Behaviour {
    MH_COMPONENT(MenuFanRotate)

    float speed = 0.0f;

    void update() override;
};

} // namespace mh
