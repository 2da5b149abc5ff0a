#pragma once

#include "platform/render/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// Text placed in a rectangle: each glyph's pen on its baseline, in the rectangle's units (y up).
struct TextLayout {
    struct Glyph {
        char32_t codepoint;
        glm::vec2 pen;
    };

    std::vector<Glyph> glyphs;
    /// Width of each line without its trailing spaces.
    std::vector<float> lineWidths;
    float fontSize = 0.0f;

    /// The width of one line of text (no wrapping; a newline ends the measured line).
    static float measure(const FontMetrics& font, std::u32string_view line, float fontSize);
    /// Breaks the text at newlines and, when `wrap` is set, between words (inside a word that is
    /// wider than the rectangle), then aligns the block in `rect`. Text may overflow the rect
    /// vertically, as labels that grow do.
    static TextLayout arrange(const FontMetrics& font, std::string_view utf8, float fontSize,
                              const UiRect& rect, TextAlignment alignment, bool wrap = true);
    /// The same into `out`, whose lists keep their room: laying out a changed text again
    /// allocates nothing once they are long enough.
    static void arrangeInto(TextLayout& out, const FontMetrics& font, std::string_view utf8,
                            float fontSize, const UiRect& rect, TextAlignment alignment,
                            bool wrap = true);
};

} // namespace mh
