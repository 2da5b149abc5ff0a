/*
 * Turns SDL game controller events into named keys and axes of Input. Pads are opened at
 * construction or when SDL announces them, and are kept by instance id together with the buttons
 * they hold. handle() passes on input from opened pads only, and closing a pad lets go of its held
 * buttons. All pads feed the same names, so the game does not see which pad a press came from.
 */
#include "platform/input/Gamepads.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <algorithm>
#include <array>

namespace mh {
namespace {

// Indexed by SDL's axis number, so the order must follow SDL_GameControllerAxis.
constexpr std::array<const char*, SDL_CONTROLLER_AXIS_MAX> kAxes{
    "Pad LeftX", "Pad LeftY", "Pad RightX", "Pad RightY", "Pad LeftTrigger", "Pad RightTrigger"};

} // namespace

Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warning(std::string("No gamepads: ") + SDL_GetError());
        return;
    }
    // Stays false when the start failed, so that the destructor gives back only a subsystem that
    // was really started.
    ready_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        open(i);
}

Gamepads::~Gamepads() {
    // close() erases the entry, so begin() is a different pad on each pass and no iterator is kept
    // across the erase.
    while (!pads_.empty())
        close(pads_.begin()->first);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<std::string> Gamepads::buttonName(int b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return "Pad A";
    case SDL_CONTROLLER_BUTTON_B:
        return "Pad B";
    case SDL_CONTROLLER_BUTTON_X:
        return "Pad X";
    case SDL_CONTROLLER_BUTTON_Y:
        return "Pad Y";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "Pad Back";
    case SDL_CONTROLLER_BUTTON_START:
        return "Pad Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "Pad LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "Pad RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "Pad LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "Pad RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "Pad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "Pad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "Pad Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "Pad Right";
    default:
        return std::nullopt;
    }
}

// Scales a raw reading to -1..1, or 0..1 for a trigger. Raw 16384 gives about 0.5; raw -32768
// gives slightly less than -1 and is clamped. An axis number outside the table gives nothing.
std::optional<std::pair<std::string, float>> Gamepads::axis(int a, int raw) {
    if (a < 0 || a >= SDL_CONTROLLER_AXIS_MAX) return std::nullopt;
    // SDL reads -32768..32767; the negative end is one step longer.
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    const bool trigger =
        a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    return std::pair{std::string(kAxes[std::size_t(a)]), trigger ? std::max(v, 0.0f) : v};
}

void Gamepads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index is only a position in SDL's current list and can shift as pads come and go;
    // the instance id stays with the pad while it is connected, so it is the key.
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.contains(id)) return; // SDL announces pads present at start a second time
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::warning(std::string("A gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    pads_[id] = Pad{c, {}};
    const char* name = SDL_GameControllerName(c);
    Log::info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

// An unknown id is ignored, which covers the removal of a device that was not opened as a gamepad.
void Gamepads::close(int instanceId) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    // Whatever it held down must not stay held once it is gone.
    for (auto& [button, down] : it->second.held)
        if (down) Input::releaseKey(button);
    for (const char* a : kAxes)
        Input::holdAxis(a, 0.0f);
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    Log::info("Gamepad disconnected");
}

bool Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL sends a device index here, but for a removed one an instance id,
        // which is why open() and close() take different numbers.
        open(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = pads_.find(e.cbutton.which);
        auto name = buttonName(e.cbutton.button);
        // An event from an unopened pad, or for a button without a name, has no effect but still
        // counts as taken.
        if (it == pads_.end() || !name) return true;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        // Remembered per pad so that close() can release the button if the pad goes before its
        // button-up event comes.
        it->second.held[*name] = down;
        down ? Input::pressKey(*name) : Input::releaseKey(*name);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (pads_.contains(e.caxis.which))
            if (auto a = axis(e.caxis.axis, e.caxis.value)) Input::holdAxis(a->first, a->second);
        return true;
    default:
        return false;
    }
}

} // namespace mh
