/*
 * Checks which SDL events change the remembered input device and which leave it alone. Small
 * builders make the events; the table test sets a starting device with use(), feeds one event to
 * note() and compares current(). The device is static state, so each case sets its own start and
 * the test ends by putting Keyboard back.
 */
#include "platform/input/LastInputDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace mh {
namespace {

SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL marks clicks it makes from touches with SDL_TOUCH_MOUSEID in this field, which tells a tap's
// copy from a real click.
SDL_Event mouseClick(Uint32 which) {
    SDL_Event e = event(SDL_MOUSEBUTTONDOWN);
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}

// The size of the value separates use from drift: -30000 is about 92% of full travel and switches,
// 3000 is about 9% and does not.
SDL_Event stick(Sint16 value) {
    SDL_Event e = event(SDL_CONTROLLERAXISMOTION);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    return e;
}

TEST(LastInputDevice, FollowsTheDeviceOfEachEventThatMeansUse) {
    struct Case {
        const char* what;
        SDL_Event event;
        // The two differ where the event must switch the device and match where it must be
        // ignored.
        InputDevice from, to;
    };
    const Case cases[] = {
        {"a gamepad button", event(SDL_CONTROLLERBUTTONDOWN), InputDevice::Keyboard,
         InputDevice::Gamepad},
        {"a stick pushed hard", stick(-30000), InputDevice::Keyboard, InputDevice::Gamepad},
        {"a finger", event(SDL_FINGERDOWN), InputDevice::Gamepad, InputDevice::Touch},
        {"a key", event(SDL_KEYDOWN), InputDevice::Touch, InputDevice::Keyboard},
        {"a mouse click", mouseClick(0), InputDevice::Gamepad, InputDevice::Keyboard},
        // What does not mean the player changed device leaves the hints alone.
        {"a drifting stick", stick(3000), InputDevice::Keyboard, InputDevice::Keyboard},
        {"a tap's copy as a click", mouseClick(SDL_TOUCH_MOUSEID), InputDevice::Touch,
         InputDevice::Touch},
        {"mouse motion", event(SDL_MOUSEMOTION), InputDevice::Gamepad, InputDevice::Gamepad},
        {"a key let go", event(SDL_KEYUP), InputDevice::Gamepad, InputDevice::Gamepad},
        {"a window event", event(SDL_WINDOWEVENT), InputDevice::Touch, InputDevice::Touch},
    };
    for (const Case& c : cases) {
        LastInputDevice::use(c.from);
        LastInputDevice::note(c.event);
        EXPECT_EQ(LastInputDevice::current(), c.to) << c.what;
    }
    LastInputDevice::use(InputDevice::Keyboard);
}

} // namespace
} // namespace mh
