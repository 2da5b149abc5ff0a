/*
 * Reduces the SDL event stream to one process-wide value, the device last used on purpose. note()
 * filters events and hands what counts to use(), which overwrites what current() returns. Before
 * the first such event the answer is the keyboard.
 */
#include "platform/input/LastInputDevice.h"

#include <SDL.h>
#include <cstdlib>

namespace mh {
namespace {

InputDevice& last() {
    static InputDevice device = InputDevice::Keyboard;
    return device;
}

} // namespace

InputDevice LastInputDevice::current() {
    return last();
}

void LastInputDevice::use(InputDevice device) {
    last() = device;
}

void LastInputDevice::note(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        use(InputDevice::Keyboard);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A tap also arrives as a click from the touch "mouse"; the finger has said it already.
        if (e.button.which != SDL_TOUCH_MOUSEID) use(InputDevice::Keyboard);
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) use(InputDevice::Keyboard);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        use(InputDevice::Gamepad);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // The sign is dropped so that both directions of a stick count: -20000 switches to the
        // gamepad, while a drift of 3000 is ignored.
        if (std::abs(int(e.caxis.value)) >= kAxisThreshold) use(InputDevice::Gamepad);
        break;
    case SDL_FINGERDOWN:
        use(InputDevice::Touch);
        break;
    default:
        break;
    }
}

} // namespace mh
