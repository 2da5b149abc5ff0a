#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Turns its object by `speed` degrees every frame about its own z axis: a prop turning about its
/// own forward axis. The angle is per frame, so the turn follows the frame rate and goes on at time
/// scale 0.
class Rotateobject : public Behaviour {
    MH_COMPONENT(Rotateobject)

    float speed = 0.0f;

    void update() override;
};

} // namespace mh
