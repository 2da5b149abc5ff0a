#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// The player's driver of the Truck on its object: keyboard, gamepad and the on-screen pedals
/// and pads, read through the input's axes and the player's bindings. It counts only while the
/// PlayerControlGate is open; held back, the truck gets no controls at all.
class PlayerController : public Behaviour {
    MH_COMPONENT(PlayerController)

    void update() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    // A press seen in a frame without a physics step still resets at the next step.
    bool resetAsked_ = false;
};

} // namespace mh
