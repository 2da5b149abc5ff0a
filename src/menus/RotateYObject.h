#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Turns its object by `speed` degrees every frame about its own y axis: a prop (the truck stand of
/// the showroom) turning about its own up axis. The angle is per frame, so the turn follows the
/// frame rate and goes on at time scale 0.
class RotateYObject : public Behaviour {
    MH_COMPONENT(RotateYObject)

    float speed = 0.0f;

    void update() override;
};

} // namespace mh
