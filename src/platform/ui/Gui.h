#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace mh {

/// The immediate-mode GUI drawn from behaviours' GUI passes: global colour and default label
/// font size, and labels drawn in screen pixels (origin top left, as immediate GUIs use).
class Gui {
public:
    struct Label {
        UiRect rect;
        std::string text;
        Color color;
        int fontSize;
    };

    static Color color;
    static int labelFontSize;

    /// Draws a label in the repaint pass; the layout pass only measures, so it draws nothing.
    static void label(const UiRect& rect, const std::string& text);
    /// Labels of the last repaint pass, for the renderer and for tests.
    static const std::vector<Label>& labels();
    /// Clears the labels before the GUI passes of a frame.
    static void beginFrame();
    static void reset();
};

} // namespace mh
