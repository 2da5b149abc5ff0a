#include "platform/ui/AxisPad.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"

namespace mh {

void AxisPad::update() {
    const Button* button = gameObject().getComponent<Button>();
    bool down = button && button->pressed;
    // Any finger on the pad holds it, whatever the other fingers do.
    for (const Input::Touch& t : Input::touches())
        down =
            down || (button && button->clickable() && UiTree::raycast(t.position).button == button);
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

void AxisPad::onApplicationPause(bool paused) {
    // The window lost its fingers: let go before the next physics step reads the axis.
    if (paused) onDisable();
}

} // namespace mh
