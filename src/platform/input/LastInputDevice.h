#pragma once

union SDL_Event;

namespace mh {

/// The kinds of device a player drives with.
enum class InputDevice { Keyboard, Gamepad, Touch };

/// Which device the player used last, so hints can show its controls. The window feeds it every
/// event: a key, a mouse click or the wheel means the keyboard; a gamepad button or a stick or
/// trigger pushed well off rest the gamepad; a finger the touch screen. Mouse motion and a
/// stick resting near its centre change nothing, so a nudged mouse or a drifting stick does not
/// flip the hints under the player.
class LastInputDevice {
public:
    static InputDevice current();
    /// Takes one window event.
    static void note(const SDL_Event& event);
    /// Sets it directly (runs that feed the input without window events).
    static void use(InputDevice device);

    /// How far (of SDL's ±32767) a stick or trigger must move to count as the gamepad in use.
    static constexpr int kAxisThreshold = 16000;
};

} // namespace mh
