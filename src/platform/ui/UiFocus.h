#pragma once

#include <string>
#include <vector>

namespace mh {

class Button;

/// Menus walked with a gamepad: the D-pad moves a focus to the nearest clickable button in that
/// direction, the focused button shows its hover look, confirm clicks it and back clicks the
/// screen's back button. The focus appears with the first D-pad press, so mouse and touch
/// players never see it.
class UiFocus {
public:
    /// Reads the D-pad and the confirm and back bindings; the pointer's canvas calls it once a
    /// frame after the pointer.
    static void process();
    static Button* focused();
    /// Names a screen's back button goes by, tried in order.
    static std::vector<std::string>& backButtonNames();
    static void reset();
};

} // namespace mh
