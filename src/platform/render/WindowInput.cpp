/*
 * Moves SDL's event queue into the game's input state once a frame. Each event is noted for the
 * last-used device, then translated into key names, button numbers and canvas positions for Input,
 * or handed to the gamepads when no case here takes it. What is held is also remembered here, so
 * that losing the window can release it all before the engine is paused. A repeated click on one
 * button ends the frame's reading early and leaves the rest queued.
 */
#include "platform/render/WindowInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/LastInputDevice.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasSize.h"

#include <SDL.h>

namespace mh {

// Ranges rely on SDL numbering these scancodes in a row: the one three after A gives 'A' + 3, "D".
// Keys without a name here give nullopt and are ignored by poll.
std::optional<std::string> WindowInput::keyName(int scancode) {
    // Letters and digits by position, so WASD stays under the left hand on every layout.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('A' + (scancode - SDL_SCANCODE_A)));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (scancode - SDL_SCANCODE_1)));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return "F" + std::to_string(1 + scancode - SDL_SCANCODE_F1);
    switch (scancode) {
    // SDL places 0 after 9, outside the range from 1 to 9 handled above.
    case SDL_SCANCODE_0:
        return "0";
    case SDL_SCANCODE_ESCAPE:
        return "Escape";
    case SDL_SCANCODE_RETURN:
        return "Return";
    case SDL_SCANCODE_KP_ENTER:
        return "Return";
    case SDL_SCANCODE_SPACE:
        return "Space";
    case SDL_SCANCODE_TAB:
        return "Tab";
    case SDL_SCANCODE_BACKSPACE:
        return "Backspace";
    case SDL_SCANCODE_UP:
        return "Up";
    case SDL_SCANCODE_DOWN:
        return "Down";
    case SDL_SCANCODE_LEFT:
        return "Left";
    case SDL_SCANCODE_RIGHT:
        return "Right";
    case SDL_SCANCODE_LSHIFT:
        return "LeftShift";
    case SDL_SCANCODE_RSHIFT:
        return "RightShift";
    case SDL_SCANCODE_LCTRL:
        return "LeftControl";
    case SDL_SCANCODE_RCTRL:
        return "RightControl";
    case SDL_SCANCODE_LALT:
        return "LeftAlt";
    case SDL_SCANCODE_RALT:
        return "RightAlt";
    default:
        return std::nullopt;
    }
}

// The result is also the bit index in buttonEdges and heldButtons_, and releaseAll walks exactly
// these three. SDL's own order differs: it counts middle before right.
std::optional<int> WindowInput::mouseButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

// Takes window units, as SDL reports the mouse, and not drawable pixels, which differ on
// high-density screens.
glm::vec2 WindowInput::toCanvas(glm::vec2 p) const {
    return CanvasFit::fit(glm::vec2(window_.size())).toCanvas(p);
}

void WindowInput::poll(Engine& engine) {
    // SDL is told only when the lock changes, not every frame.
    if (Input::cursorLocked() != cursorLocked_) {
        cursorLocked_ = Input::cursorLocked();
        SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
    }
    SDL_Event e;
    // Peeking does not gather new events from the system by itself, so the queue is filled here
    // first.
    SDL_PumpEvents();
    // The screens lay themselves out for the window as it is now, resized or not.
    CanvasSize::follow(glm::vec2(window_.size()));
    int buttonEdges = 0; // mouse buttons pressed or released in this frame
    // The event is looked at before it is removed, so that one which must wait can stay at the
    // head of the queue with its order kept.
    while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // A frame carries one press and one release per button: a second quick click waits in
        // the queue for the next frame, where it clicks too, instead of merging with the first.
        if (e.type == SDL_MOUSEBUTTONDOWN)
            if (auto b = mouseButton(e.button.button); b && (buttonEdges & (1 << *b))) break;
        // Takes off the queue the event just peeked at.
        SDL_PollEvent(&e);
        LastInputDevice::note(e);
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped, so one physical press is reported once.
            if (e.key.repeat) break;
            auto name = keyName(e.key.keysym.scancode);
            if (!name) break;
            if (e.type == SDL_KEYDOWN) {
                heldKeys_.insert(*name);
                Input::pressKey(*name);
            } else {
                heldKeys_.erase(*name);
                Input::releaseKey(*name);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            Input::setMousePosition(
                toCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            Input::addAxisDelta("Mouse X", static_cast<float>(e.motion.xrel) * kMouseAxisPerPixel);
            // SDL's y grows downwards, so the sign is turned to make moving the mouse up positive.
            Input::addAxisDelta("Mouse Y", -static_cast<float>(e.motion.yrel) * kMouseAxisPerPixel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = mouseButton(e.button.button);
            if (!button) break;
            // The position goes in before the press or release, so the click belongs to where it
            // happened even without a motion event before it.
            Input::setMousePosition(
                toCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            // Releases count too. For press, release, press in one frame, the first two set the
            // bit and are delivered, and the second press waits.
            buttonEdges |= 1 << *button;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                heldButtons_ |= 1 << *button;
                Input::pressMouseButton(*button);
            } else {
                heldButtons_ &= ~(1 << *button);
                Input::releaseMouseButton(*button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Notches away from the player scroll up.
            float notches = e.wheel.preciseY;
            // Flipped means the system has reversed the wheel, so this undoes it and the direction
            // stays the same for the game.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Input::addAxisDelta("Mouse ScrollWheel", notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // Fingers come in 0..1 of the window; several may press pads at once.
            Input::setTouch(static_cast<long long>(e.tfinger.fingerId),
                            toCanvas({e.tfinger.x * static_cast<float>(window_.size().x),
                                      e.tfinger.y * static_cast<float>(window_.size().y)}));
            break;
        case SDL_FINGERUP:
            Input::endTouch(static_cast<long long>(e.tfinger.fingerId));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                setPaused(engine, true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                setPaused(engine, false);
                break;
            default:
                break;
            }
            break;
        default:
            // Gamepads see only event types that no case above has taken.
            gamepads_.handle(e);
            break;
        }
    }
}

// Minimizing can send both a focus loss and a minimize event; the second finds the state unchanged
// and does nothing, so the engine hears of each change once.
void WindowInput::setPaused(Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Keys and fingers lifted while the window was away would otherwise stay held: a pedal
    // pressed by touch would drive on.
    if (paused) releaseAll();
    // Comes after the releases, so the held input is already let go when the engine learns of the
    // pause.
    engine.setApplicationPaused(paused);
}

// Sends a release for each key and button recorded as held, then forgets them, so a second call
// releases none of them again. Touches are not recorded here; Input ends them itself.
void WindowInput::releaseAll() {
    for (const auto& name : heldKeys_)
        Input::releaseKey(name);
    heldKeys_.clear();
    for (int b = 0; b < 3; ++b)
        if (heldButtons_ & (1 << b)) Input::releaseMouseButton(b);
    heldButtons_ = 0;
    Input::endAllTouches();
}

} // namespace mh
