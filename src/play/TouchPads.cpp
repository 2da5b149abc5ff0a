#include "play/TouchPads.h"

#include "platform/core/Time.h"
#include "platform/input/LastInputDevice.h"

namespace mh {

void TouchPads::onEnable() {
    // Shown (the level starts, play resumes): the pads as the device says before the next frame
    // is drawn.
    follow(0.0f);
}

void TouchPads::update() {
    // Unscaled: a pause by the back key stops the level's clock, not the player's keyboard.
    follow(Time::unscaledDeltaTime());
}

void TouchPads::follow(float seconds) {
    if (LastInputDevice::current() == InputDevice::Touch)
        sinceTouch_ = 0.0f;
    else
        sinceTouch_ += seconds;
    const bool shown = sinceTouch_ < hideAfter;
    if (shown == shown_) return;
    shown_ = shown;
    for (const Ref<GameObject>& pad : pads)
        if (pad) pad->setActive(shown);
}

} // namespace mh
