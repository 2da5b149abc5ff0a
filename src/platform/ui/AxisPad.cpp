#include "platform/ui/AxisPad.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace mh {

void AxisPad::update() {
    const Button* button = gameObject().getComponent<Button>();
    bool down = button && button->pressed;
    if (down) {
        Input::holdAxis(axis, value);
    } else if (holding_) {
        Input::holdAxis(axis, 0.0f);
    }
    holding_ = down;
}

void AxisPad::onDisable() {
    // Hidden controls (pause, time up) must not leave the truck driving.
    if (holding_) Input::holdAxis(axis, 0.0f);
    holding_ = false;
}

} // namespace mh
