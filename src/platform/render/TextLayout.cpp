#include "platform/render/TextLayout.h"

#include "platform/render/Utf8.h"

namespace mh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Tabs read as spaces; other control characters and unknown glyphs show as the replacement mark
/// (or vanish when the font has none), so the layout never asks for a glyph it cannot draw.
std::u32string drawable(const FontMetrics& font, std::u32string_view line) {
    std::u32string out;
    out.reserve(line.size());
    for (char32_t c : line) {
        if (c == U'\t') c = U' ';
        if (c == U'\r') continue;
        if (c < 0x20 || !font.hasGlyph(c)) {
            if (!font.hasGlyph(kReplacement)) continue;
            c = kReplacement;
        }
        out.push_back(c);
    }
    return out;
}

std::u32string_view trimTrailingSpaces(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ')
        s.remove_suffix(1);
    return s;
}

/// Greedy breaking: as many words as fit, a lone over-wide word split between characters.
std::vector<std::u32string> breakParagraph(const FontMetrics& font, const std::u32string& text,
                                           float size, float maxWidth) {
    constexpr float kSlack = 0.01f; // a line exactly as wide as the rect still fits
    auto fits = [&](std::u32string_view s) {
        return TextLayout::measure(font, trimTrailingSpaces(s), size) <= maxWidth + kSlack;
    };
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t wordStart = text.find_first_not_of(U' ', i);
        if (wordStart == std::u32string::npos) {
            line += text.substr(i);
            break;
        }
        std::size_t wordEnd = std::min(text.find(U' ', wordStart), text.size());
        std::u32string candidate = line + text.substr(i, wordEnd - i);
        if (fits(candidate)) {
            line = std::move(candidate);
            i = wordEnd;
            continue;
        }
        if (!trimTrailingSpaces(line).empty()) {
            lines.push_back(std::move(line));
            line.clear();
            i = wordStart; // the spaces at a break are dropped
            continue;
        }
        // The word alone is too wide: split it, at least one character a line.
        line.clear();
        for (std::size_t k = wordStart; k < wordEnd; ++k) {
            if (!line.empty() && !fits(line + text[k])) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line.push_back(text[k]);
        }
        i = wordEnd;
    }
    lines.push_back(std::move(line));
    return lines;
}

} // namespace

float TextLayout::measure(const FontMetrics& font, std::u32string_view line, float fontSize) {
    float width = 0.0f;
    char32_t previous = 0;
    for (char32_t c : line) {
        if (c == U'\n') break;
        if (previous) width += font.kerning(previous, c);
        width += font.advance(c);
        previous = c;
    }
    return width * fontSize;
}

TextLayout TextLayout::arrange(const FontMetrics& font, std::string_view utf8, float fontSize,
                               const UiRect& rect, TextAlignment alignment, bool wrap) {
    TextLayout out;
    out.fontSize = fontSize;
    if (fontSize <= 0.0f) return out;
    std::u32string all = decodeUtf8(utf8);
    std::vector<std::u32string> lines;
    const float maxWidth = rect.size().x;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = std::min(all.find(U'\n', start), all.size());
        std::u32string paragraph =
            drawable(font, std::u32string_view(all).substr(start, end - start));
        if (wrap && maxWidth > 0.0f) {
            for (auto& l : breakParagraph(font, paragraph, fontSize, maxWidth))
                lines.push_back(std::move(l));
        } else {
            lines.push_back(std::move(paragraph));
        }
        start = end + 1;
    }

    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    const int row = static_cast<int>(alignment) / 3;    // upper, middle, lower
    const float lineHeight = font.lineHeight() * fontSize;
    const float blockHeight = (font.ascent() - font.descent()) * fontSize +
                              static_cast<float>(lines.size() - 1) * lineHeight;
    float top = row == 0   ? rect.max.y
                : row == 1 ? rect.center().y + blockHeight * 0.5f
                           : rect.min.y + blockHeight;
    float baseline = top - font.ascent() * fontSize;

    for (const auto& line : lines) {
        std::u32string_view visible = trimTrailingSpaces(line);
        float width = measure(font, visible, fontSize);
        out.lineWidths.push_back(width);
        float x = column == 0   ? rect.min.x
                  : column == 1 ? rect.center().x - width * 0.5f
                                : rect.max.x - width;
        char32_t previous = 0;
        for (char32_t c : visible) {
            if (previous) x += font.kerning(previous, c) * fontSize;
            if (c != U' ') out.glyphs.push_back({c, {x, baseline}});
            x += font.advance(c) * fontSize;
            previous = c;
        }
        baseline -= lineHeight;
    }
    return out;
}

} // namespace mh
