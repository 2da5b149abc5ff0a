#pragma once

#include <string>
#include <vector>

namespace mh {

class Button;

/// Menus walked with a gamepad: the D-pad moves a focus to the nearest clickable button in that
/// direction, the focused button shows its hover look, confirm clicks it and back clicks the
/// screen's back button. The focus appears with the first D-pad press, so mouse and touch
/// players never see it, and it stays within the topmost modal layer (PressRouter).
class UiFocus {
public:
    /// Takes the D-pad presses, and the confirm and back presses it acts on; PressRouter calls
    /// it once a frame, after the layers.
    static void process();
    static Button* focused();
    /// Names a screen's back button goes by, tried in order.
    static std::vector<std::string>& backButtonNames();
    static void reset();
};

} // namespace mh
