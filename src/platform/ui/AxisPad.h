#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace mh {

/// An on-screen pedal or steering pad: while its button is held down it holds an input axis
/// at `value`, so touch drives the truck through the same axes as the keyboard.
class AxisPad : public Behaviour {
    MH_COMPONENT(AxisPad)

    std::string axis = "Vertical";
    float value = 1.0f;

    void update() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    bool holding_ = false;
};

} // namespace mh
