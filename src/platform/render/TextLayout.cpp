#include "platform/render/TextLayout.h"

#include "platform/render/Utf8.h"

namespace mh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Tabs read as spaces; other control characters and unknown glyphs show as the replacement mark
/// (or vanish when the font has none), so the layout never asks for a glyph it cannot draw.
void appendDrawable(const FontMetrics& font, std::u32string_view line, std::u32string& out) {
    for (char32_t c : line) {
        if (c == U'\t') c = U' ';
        if (c == U'\r') continue;
        if (c < 0x20 || !font.hasGlyph(c)) {
            if (!font.hasGlyph(kReplacement)) continue;
            c = kReplacement;
        }
        out.push_back(c);
    }
}

std::u32string_view trimTrailingSpaces(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ')
        s.remove_suffix(1);
    return s;
}

/// A line as a stretch [begin, end) of the drawable text: every line is one, so breaking copies
/// no characters.
struct LineSpan {
    std::size_t begin;
    std::size_t end;
};

/// Greedy breaking of text[begin, end): as many words as fit, a lone over-wide word split between
/// characters.
void breakParagraph(const FontMetrics& font, std::u32string_view text, std::size_t begin,
                    std::size_t end, float size, float maxWidth, std::vector<LineSpan>& lines) {
    constexpr float kSlack = 0.01f; // a line exactly as wide as the rect still fits
    auto fits = [&](std::size_t from, std::size_t to) {
        return TextLayout::measure(font, trimTrailingSpaces(text.substr(from, to - from)), size) <=
               maxWidth + kSlack;
    };
    // The line so far is text[lineStart, i): words join it while they fit.
    std::size_t lineStart = begin;
    std::size_t i = begin;
    while (i < end) {
        std::size_t wordStart = i;
        while (wordStart < end && text[wordStart] == U' ')
            ++wordStart;
        if (wordStart == end) {
            i = end;
            break;
        }
        std::size_t wordEnd = wordStart;
        while (wordEnd < end && text[wordEnd] != U' ')
            ++wordEnd;
        if (fits(lineStart, wordEnd)) {
            i = wordEnd;
            continue;
        }
        if (!trimTrailingSpaces(text.substr(lineStart, i - lineStart)).empty()) {
            lines.push_back({lineStart, i});
            lineStart = i = wordStart; // the spaces at a break are dropped
            continue;
        }
        // The word alone is too wide: split it, at least one character a line.
        lineStart = wordStart;
        for (std::size_t k = wordStart; k < wordEnd; ++k)
            if (k > lineStart && !fits(lineStart, k + 1)) {
                lines.push_back({lineStart, k});
                lineStart = k;
            }
        i = wordEnd;
    }
    lines.push_back({lineStart, i});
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
    arrangeInto(out, font, utf8, fontSize, rect, alignment, wrap);
    return out;
}

void TextLayout::arrangeInto(TextLayout& out, const FontMetrics& font, std::string_view utf8,
                             float fontSize, const UiRect& rect, TextAlignment alignment,
                             bool wrap) {
    out.glyphs.clear();
    out.lineWidths.clear();
    out.fontSize = fontSize;
    if (fontSize <= 0.0f) return;
    // Kept from call to call: once they have grown to the longest text, a layout allocates only
    // when its own lists must grow.
    static thread_local std::u32string all;
    static thread_local std::u32string chars;
    static thread_local std::vector<LineSpan> lines;
    decodeUtf8(utf8, all);
    chars.clear();
    lines.clear();
    const float maxWidth = rect.size().x;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = std::min(all.find(U'\n', start), all.size());
        const std::size_t begin = chars.size();
        appendDrawable(font, std::u32string_view(all).substr(start, end - start), chars);
        if (wrap && maxWidth > 0.0f)
            breakParagraph(font, chars, begin, chars.size(), fontSize, maxWidth, lines);
        else
            lines.push_back({begin, chars.size()});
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

    for (const LineSpan& line : lines) {
        std::u32string_view visible = trimTrailingSpaces(
            std::u32string_view(chars).substr(line.begin, line.end - line.begin));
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
}

} // namespace mh
