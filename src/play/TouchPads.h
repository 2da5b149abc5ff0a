#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <limits>
#include <vector>

namespace mh {

/// The on-screen pedals and steering pads, drawn only for a player who drives by touch: they
/// appear once the screen is touched and go again after a while of keyboard or gamepad use. It
/// shows and hides the pads themselves, never the controls object it sits on, which the level's
/// behaviours show and hide as play starts, pauses and ends.
class TouchPads : public Behaviour {
    MH_COMPONENT(TouchPads)

    std::vector<Ref<GameObject>> pads;
    /// Seconds of keyboard or gamepad use after the last touch before the pads go.
    float hideAfter = 5.0f;

    void onEnable() override;
    void update() override;

private:
    /// Counts `seconds` more without a touch, unless the screen is being touched now.
    void follow(float seconds);

    float sinceTouch_ = std::numeric_limits<float>::infinity(); // never touched
    bool shown_ = true;                                         // as the scene builds them
};

} // namespace mh
