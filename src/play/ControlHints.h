#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/InputBindings.h"
#include "platform/input/LastInputDevice.h"
#include "platform/ui/Text.h"

#include <string>

namespace mh {

/// A line telling the player which keys, gamepad buttons or on-screen pads drive, from the
/// bindings in force, for the device the player used last (any key, button or touch counts).
class ControlHints : public Behaviour {
    MH_COMPONENT(ControlHints)

    Ref<Text> label;

    void start() override;
    void update() override;

    /// The line for those bindings on a device.
    static std::string line(const InputBindings& bindings, InputDevice device);

private:
    void show();

    InputDevice device_ = InputDevice::Keyboard;
    InputBindings shown_;
};

} // namespace mh
