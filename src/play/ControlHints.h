#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Text.h"

#include <string>

namespace mh {

/// A line telling the player which keys or gamepad buttons drive, from the bindings in force,
/// for the device the player last pressed a control on.
class ControlHints : public Behaviour {
    MH_COMPONENT(ControlHints)

    Ref<Text> label;

    void start() override;
    void update() override;

    /// The line for those bindings on the keyboard or on a gamepad.
    static std::string line(const InputBindings& bindings, bool gamepad);

private:
    void show();

    bool gamepad_ = false;
    InputBindings shown_;
};

} // namespace mh
