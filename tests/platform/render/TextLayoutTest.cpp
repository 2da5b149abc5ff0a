/*
 * Checks text measuring, line breaking and placing against numbers that can be worked out by hand,
 * thanks to a font with fixed metrics: at size 10 a glyph is 5 wide, a line is 10 high and
 * baselines lie 12 apart. The y axis grows upwards, so later lines have smaller baselines. The
 * UTF-8 decoder is tested by itself, and a last test checks looser properties with a real font
 * when the machine has one.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Font.h"
#include "platform/render/Utf8.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mh {
namespace {

/// Every glyph half an em wide, "AV" kerned by a tenth; no 'é' and no replacement mark unless
/// asked.
class FixedFont final : public FontMetrics {
public:
    bool hasReplacement = true;
    float ascent() const override { return 0.8f; }
    float descent() const override { return -0.2f; }
    float lineGap() const override { return 0.2f; }
    bool hasGlyph(char32_t c) const override {
        // Other codepoints count as present, control characters included, so a control character
        // that vanishes was left out by the layout and not for lack of a glyph.
        return c != U'é' && (c != 0xFFFD || hasReplacement);
    }
    float advance(char32_t) const override { return 0.5f; }
    float kerning(char32_t l, char32_t r) const override {
        return l == U'A' && r == U'V' ? -0.1f : 0.0f;
    }
};

// Picks the glyphs whose pen lies on the given baseline, in the order the layout holds them.
// Spaces place no glyph, so "aa bb" reads back as "aabb".
std::u32string lineOf(const TextLayout& layout, float baseline) {
    std::u32string s;
    for (const auto& g : layout.glyphs)
        if (std::abs(g.pen.y - baseline) < 1e-3f) s.push_back(g.codepoint);
    return s;
}

TEST(TextLayout, MeasuresAdvancesAndKerningAtTheFontSize) {
    FixedFont font;
    EXPECT_FLOAT_EQ(TextLayout::measure(font, U"abc", 20.0f), 30.0f);
    // (0.5 + 0.5 - 0.1) * 20 = 18: kerning is in ems and scales with the size like the advances.
    EXPECT_FLOAT_EQ(TextLayout::measure(font, U"AV", 20.0f), 18.0f);
    EXPECT_FLOAT_EQ(TextLayout::measure(font, U"VA", 20.0f), 20.0f);
    EXPECT_FLOAT_EQ(TextLayout::measure(font, U"", 20.0f), 0.0f);
}

struct AlignCase {
    TextAlignment alignment;
    glm::vec2 firstPen; // "abcd" at 10 is 20 wide and 10 high (ascent 8)
};

class TextAlignmentTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheRect) {
    FixedFont font;
    // 200 wide and 100 high, starting at x = 100 so that a layout that ignored the rect's own
    // offset would fail.
    UiRect rect{{100.0f, 0.0f}, {300.0f, 100.0f}};
    TextLayout layout = TextLayout::arrange(font, "abcd", 10.0f, rect, GetParam().alignment);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, GetParam().firstPen.x);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, GetParam().firstPen.y);
    EXPECT_FLOAT_EQ(layout.glyphs[3].pen.x, GetParam().firstPen.x + 15.0f);
}

// Across, the block of 20 starts at 100, at 200 - 10 = 190 or at 300 - 20 = 280. The baseline is 8
// below the block's top: 100 - 8 = 92 for upper, 55 - 8 = 47 for middle and 10 - 8 = 2 for lower.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignCase{TextAlignment::UpperLeft, {100, 92}},
                                           AlignCase{TextAlignment::UpperCenter, {190, 92}},
                                           AlignCase{TextAlignment::UpperRight, {280, 92}},
                                           AlignCase{TextAlignment::MiddleLeft, {100, 47}},
                                           AlignCase{TextAlignment::MiddleCenter, {190, 47}},
                                           AlignCase{TextAlignment::MiddleRight, {280, 47}},
                                           AlignCase{TextAlignment::LowerLeft, {100, 2}},
                                           AlignCase{TextAlignment::LowerCenter, {190, 2}},
                                           AlignCase{TextAlignment::LowerRight, {280, 2}}));

TEST(TextLayout, WrapsBetweenWordsAndSplitsWordsWiderThanTheRect) {
    FixedFont font;
    UiRect narrow{{0.0f, 0.0f}, {25.0f, 100.0f}}; // five glyphs at size 10
    // "aa bb" is exactly 25 wide and stays together; the space at the break goes.
    TextLayout words =
        TextLayout::arrange(font, "aa bb cc", 10.0f, narrow, TextAlignment::UpperLeft);
    ASSERT_EQ(words.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(words.lineWidths[0], 25.0f);
    EXPECT_FLOAT_EQ(words.lineWidths[1], 10.0f);
    EXPECT_EQ(lineOf(words, 92.0f), U"aabb");
    EXPECT_EQ(lineOf(words, 80.0f), U"cc"); // one line height (12) lower
    // Glyph 4 is the first "c", since spaces have no glyph. It starts at 0, so the space at the
    // break does not indent the new line.
    EXPECT_FLOAT_EQ(words.glyphs[4].pen.x, 0.0f);

    // Eight glyphs need 40 and there is no space to break at, so the word is cut after the fifth.
    TextLayout longWord =
        TextLayout::arrange(font, "abcdefgh", 10.0f, narrow, TextAlignment::UpperLeft);
    EXPECT_EQ(lineOf(longWord, 92.0f), U"abcde");
    EXPECT_EQ(lineOf(longWord, 80.0f), U"fgh");

    // The last argument turns wrapping off, and the text runs on past the rect, 40 wide in 25.
    TextLayout unwrapped =
        TextLayout::arrange(font, "aa bb cc", 10.0f, narrow, TextAlignment::UpperLeft, false);
    EXPECT_EQ(unwrapped.lineWidths.size(), 1u);
}

TEST(TextLayout, CentresEachWrappedLineOnItsOwnWidthAndStacksLinesAroundTheMiddle) {
    FixedFont font;
    UiRect rect{{0.0f, 0.0f}, {40.0f, 100.0f}};
    TextLayout layout =
        TextLayout::arrange(font, "aaaa\nbb", 10.0f, rect, TextAlignment::MiddleCenter);
    // The newline places no glyph, so glyph 4 is the first "b".
    ASSERT_EQ(layout.glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 10.0f); // 20 wide in 40
    EXPECT_FLOAT_EQ(layout.glyphs[4].pen.x, 15.0f); // 10 wide in 40
    // Two lines: 10 + 12 high, centred on 50: top at 61, first baseline 53, second 41.
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, 53.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[4].pen.y, 41.0f);
}

TEST(TextLayout, ShowsGlyphsTheFontLacksAsTheReplacementMarkOrNothing) {
    FixedFont font;
    UiRect rect{{0.0f, 0.0f}, {500.0f, 100.0f}};
    TextLayout marked =
        TextLayout::arrange(font, "caf\xC3\xA9!", 10.0f, rect, TextAlignment::UpperLeft);
    ASSERT_EQ(marked.glyphs.size(), 5u);
    EXPECT_EQ(marked.glyphs[3].codepoint, 0xFFFDu);
    font.hasReplacement = false;
    TextLayout dropped =
        TextLayout::arrange(font, "caf\xC3\xA9!\x01", 10.0f, rect, TextAlignment::UpperLeft);
    // Only c, a, f and ! remain: the é has no mark to replace it, and the control character is
    // left out though this font claims a glyph for it. Four advances of 5 give the width of 20, so
    // dropped characters take up no room.
    EXPECT_EQ(dropped.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(dropped.lineWidths[0], 20.0f);
}

TEST(TextLayout, NoSizeOrNoTextPlacesNothing) {
    FixedFont font;
    UiRect rect{{0.0f, 0.0f}, {100.0f, 100.0f}};
    EXPECT_TRUE(
        TextLayout::arrange(font, "abc", 0.0f, rect, TextAlignment::UpperLeft).glyphs.empty());
    EXPECT_TRUE(
        TextLayout::arrange(font, "", 10.0f, rect, TextAlignment::UpperLeft).glyphs.empty());
    EXPECT_TRUE(
        TextLayout::arrange(font, "   ", 10.0f, rect, TextAlignment::UpperLeft).glyphs.empty());
}

TEST(Utf8, DecodesAndMarksMalformedBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x9A"),
              (std::u32string{U'a', 0xE9, 0x20AC, 0x1F69A}));
    // Each byte of a malformed sequence becomes a U+FFFD of its own, so two bad bytes give two
    // marks. Decoding then goes on with the next byte, which is why the x after a lone 0xFF
    // survives.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})); // overlong slash
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})); // a surrogate
    EXPECT_EQ(decodeUtf8("ab\xE2\x82"), (std::u32string{U'a', U'b', 0xFFFD, 0xFFFD})); // cut short
    EXPECT_EQ(decodeUtf8("\xFFx"), (std::u32string{0xFFFD, U'x'}));
}

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(TextLayoutWithFont, RealFaceMeasuresProportionallyAndWrapsWithinTheRect) {
    auto font = Font::load(kDejaVu);
    if (!font) GTEST_SKIP() << "no DejaVu Sans on this machine";
    EXPECT_GT(font->ascent(), 0.5f);
    EXPECT_LT(font->descent(), 0.0f);
    float narrow = TextLayout::measure(*font, U"iiii", 40.0f);
    float wide = TextLayout::measure(*font, U"WWWW", 40.0f);
    EXPECT_LT(narrow * 2.0f, wide);
    EXPECT_NEAR(TextLayout::measure(*font, U"Mudhaul", 80.0f),
                2.0f * TextLayout::measure(*font, U"Mudhaul", 40.0f), 1e-3f);
    UiRect rect{{0.0f, 0.0f}, {300.0f, 500.0f}};
    TextLayout layout = TextLayout::arrange(
        *font, "Drive the truck through every checkpoint before the time runs out", 36.0f, rect,
        TextAlignment::UpperCenter);
    EXPECT_GT(layout.lineWidths.size(), 2u);
    // The spare hundredth allows for float rounding in the summed advances.
    for (float w : layout.lineWidths)
        EXPECT_LE(w, 300.01f);
    EXPECT_FALSE(Font::load("/nonexistent/font.ttf"));
    EXPECT_FALSE(Font::load("/tmp"));      // a folder, not a file
    EXPECT_FALSE(Font::load("/dev/null")); // too short to be a font

    // Once its pages are handed back the face still measures the same, read in again.
    const float before = TextLayout::measure(*font, U"Mudhaul", 40.0f);
    font->releaseReadPages();
    // Compared exactly, not within a tolerance: the same glyph data at the same size must give the
    // same float.
    EXPECT_EQ(TextLayout::measure(*font, U"Mudhaul", 40.0f), before);
}

} // namespace
} // namespace mh
