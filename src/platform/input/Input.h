#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// Named keys and axes as the game reads them. The window (SDL events) or the script runner
/// feeds it; the frame loop calls beginFrame() before each frame.
class Input {
public:
    /// Held keys by name ("Escape", "W", "LeftShift", "Space", "Up", ...).
    static bool getKey(std::string_view name);
    /// Pressed this frame.
    static bool getKeyDown(std::string_view name);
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
