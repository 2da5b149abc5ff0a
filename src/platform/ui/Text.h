#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <string>

namespace mh {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Which of the game's two typefaces a text is set in.
enum class Typeface {
    Body,    ///< the reading face, for everything that is read
    Display, ///< the bold title face, for names and headings
};

/// A text label filling its rectangle.
class Text final : public Component {
    MH_COMPONENT(Text)

    std::string text;
    int fontSize = 36;
    Color color = colors::white;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Typeface typeface = Typeface::Body;
    /// Labels let clicks through unless asked: a caption or a coin count lying over a button
    /// must not swallow its clicks.
    bool raycastTarget = false;
};

} // namespace mh
