#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// Named keys and axes as the game reads them. The window (SDL events) or the script runner
/// feeds it; the frame loop calls beginFrame() before each frame.
///
/// A press (a key or pad button going down) is one action: whoever takes it first has it, and
/// it reads as not pressed to everyone after. The UI's layers come first, topmost first (see
/// PressLayer): the first read of a press in a frame has the router hand them out, so the order
/// in which behaviours update never lets one beneath answer before the one on top.
class Input {
public:
    /// Held keys by name ("Escape", "W", "LeftShift", "Space", "Up", ...).
    static bool getKey(std::string_view name);
    /// Pressed this frame and not yet taken.
    static bool getKeyDown(std::string_view name);
    /// Takes a press of this frame: true for its first taker only.
    static bool takeKeyDown(std::string_view name);
    /// Takes every press left in this frame (a modal layer: nothing beneath hears one).
    static void takeAllKeyDowns();
    /// Has the router hand out this frame's presses, unless it has already.
    static void routePresses();
    /// Who hands presses out (the UI's layer router); kept across reset().
    static void setPressRouter(void (*route)());
    static bool getKeyUp(std::string_view name);
    /// Named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y"): the smoothed value.
    static float getAxis(std::string_view name);
    /// The raw value: -1, 0 or 1 for key axes; the held value for script axes.
    static float getAxisRaw(std::string_view name);

    static glm::vec2 mousePosition();
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);

    /// Fingers on the screen now, in canvas units; several at once (gas while steering).
    struct Touch {
        long long id;
        glm::vec2 position;
    };
    static const std::vector<Touch>& touches();

    static bool cursorLocked();
    static void setCursorLocked(bool locked);

    // --- Feeding side ----------------------------------------------------------------------
    static void beginFrame(float unscaledDelta);
    static void pressKey(const std::string& name);
    static void releaseKey(const std::string& name);
    /// Holds an axis at a value until it is set again (0 releases it).
    static void holdAxis(const std::string& name, float value);
    /// Adds relative motion to an axis for this frame only (mouse motion).
    static void addAxisDelta(const std::string& name, float delta);
    static void setMousePosition(glm::vec2 position);
    static void pressMouseButton(int button);
    static void releaseMouseButton(int button);
    /// A finger came down or moved (`id` as the touch device numbers it), or was lifted.
    static void setTouch(long long id, glm::vec2 position);
    static void endTouch(long long id);
    /// Lifts every finger (the window lost them, e.g. when it lost focus).
    static void endAllTouches();
    static void reset();
};

} // namespace mh
