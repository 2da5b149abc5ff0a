#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

union SDL_Event;
struct _SDL_GameController;

namespace mh {

/// Gamepads through SDL's game controller layer, plugged in and out while the game runs. Their
/// buttons read as keys of the input ("Pad A", "Pad B", "Pad X", "Pad Y", "Pad Back",
/// "Pad Start", "Pad Up", "Pad Down", "Pad Left", "Pad Right", "Pad LeftShoulder",
/// "Pad RightShoulder", "Pad LeftStick", "Pad RightStick"), the sticks as the axes "Pad LeftX",
/// "Pad LeftY", "Pad RightX", "Pad RightY" (-1..1, +y down) and the triggers as
/// "Pad LeftTrigger", "Pad RightTrigger" (0..1).
class Gamepads {
public:
    /// Opens SDL's game controller layer and every gamepad already plugged in.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Takes one event; true when it was a gamepad's.
    bool handle(const SDL_Event& event);
    int connected() const { return int(pads_.size()); }

    /// The input's key name of an SDL game controller button, or nothing.
    static std::optional<std::string> buttonName(int sdlButton);
    /// The input's axis name of an SDL game controller axis, and its value for a raw reading.
    static std::optional<std::pair<std::string, float>> axis(int sdlAxis, int raw);

private:
    void open(int deviceIndex);
    void close(int instanceId);

    struct Pad {
        _SDL_GameController* controller;
        std::map<std::string, bool> held; // buttons down, let go if it is unplugged
    };
    std::map<int, Pad> pads_; // by SDL's instance id
    bool ready_ = false;
};

} // namespace mh
