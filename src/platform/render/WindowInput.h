#pragma once

#include "platform/input/Gamepads.h"

#include <glm/vec2.hpp>
#include <optional>
#include <set>
#include <string>

namespace mh {

class Engine;
class Window;

/// Feeds the window's events to the game: keys by name, the mouse in canvas units (y up, so UI
/// hit tests compare with RectTransform::canvasRect directly), mouse motion as the
/// "Mouse X"/"Mouse Y" axes, wheel notches as "Mouse ScrollWheel", cursor lock, and focus
/// changes as the engine's application pause; fingers as touches, gamepads through Gamepads.
/// Each poll lays the canvases out for the window's size and notes the device in use.
class WindowInput {
public:
    /// Mouse axes per pixel of motion, the sensitivity players know from desktop games.
    static constexpr float kMouseAxisPerPixel = 0.1f;

    explicit WindowInput(Window& window) : window_(window) {}

    /// Takes every pending event; call once a frame before the input's frame begins.
    void poll(Engine& engine);
    /// The window was closed (or the system asked the game to quit).
    bool quitRequested() const { return quit_; }

    /// The game's name for a key, or nothing for keys the game does not read.
    static std::optional<std::string> keyName(int scancode);
    /// The game's number for a mouse button (0 left, 1 right, 2 middle), or nothing.
    static std::optional<int> mouseButton(int sdlButton);

private:
    void setPaused(Engine& engine, bool paused);
    void releaseAll();
    glm::vec2 toCanvas(glm::vec2 windowPoint) const;

    Window& window_;
    Gamepads gamepads_;
    std::set<std::string> heldKeys_;
    int heldButtons_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    bool cursorLocked_ = false;
};

} // namespace mh
