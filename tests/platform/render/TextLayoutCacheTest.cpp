/*
 * Checks the text layout cache from outside, using a made-up font with fixed numbers and the
 * cache's own counts of layouts made and entries held. Where the result itself matters, the cached
 * layout is compared glyph by glyph with one arranged directly. A frame passes only when a test
 * calls endFrame, which is how entries are made to grow old. The last test counts memory
 * allocations, so there the order of setup, counter and measured calls matters.
 */
#include "platform/render/TextLayoutCache.h"

#include "platform/core/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mh {
namespace {

class HalfEmFont final : public FontMetrics {
public:
    float ascent() const override { return 0.8f; }
    float descent() const override { return -0.2f; }
    float lineGap() const override { return 0.2f; }
    bool hasGlyph(char32_t) const override { return true; }
    float advance(char32_t) const override { return 0.5f; }
    float kerning(char32_t, char32_t) const override { return 0.0f; }
};

TEST(TextLayoutCache, LaysATextOutOnlyWhenItChanges) {
    HalfEmFont font;
    TextLayoutCache cache;
    const glm::vec2 box{200, 50};
    const TextLayout& first = cache.arrange(font, "01:30", 20, box, TextAlignment::MiddleCenter);
    // The cache is given only a box size, so the direct layout to compare with has its rect start
    // at (0, 0).
    const TextLayout expected =
        TextLayout::arrange(font, "01:30", 20, {{0, 0}, box}, TextAlignment::MiddleCenter);
    ASSERT_EQ(first.glyphs.size(), expected.glyphs.size());
    for (std::size_t i = 0; i < expected.glyphs.size(); ++i)
        EXPECT_EQ(first.glyphs[i].pen, expected.glyphs[i].pen);

    // Eleven requests in all, counting the one above, yet the count must stay at one.
    for (int frame = 0; frame < 10; ++frame) {
        cache.arrange(font, "01:30", 20, box, TextAlignment::MiddleCenter);
        cache.endFrame();
    }
    EXPECT_EQ(cache.layoutsMade(), 1u) << "an unchanged text is laid out once";

    // Each change is a new layout: the text, its size, its box, its alignment.
    cache.arrange(font, "01:29", 20, box, TextAlignment::MiddleCenter);
    cache.arrange(font, "01:29", 24, box, TextAlignment::MiddleCenter);
    cache.arrange(font, "01:29", 24, {100, 50}, TextAlignment::MiddleCenter);
    cache.arrange(font, "01:29", 24, {100, 50}, TextAlignment::UpperLeft);
    // One layout from before plus four calls that each differ from the previous call in a single
    // thing: 1 + 4 = 5.
    EXPECT_EQ(cache.layoutsMade(), 5u);
}

TEST(TextLayoutCache, AnElementsChangingTextIsLaidOutAgainInItsOneEntry) {
    HalfEmFont font;
    TextLayoutCache cache;
    // Both hold 0, so only their addresses can tell the two elements apart.
    const int clock = 0, other = 0; // two elements
    const glm::vec2 box{200, 50};
    // The text grows from four glyphs to five and shrinks back, so a glyph left over from the
    // longer text would show in the count. The second "0:08" needs a fourth layout because the
    // entry keeps just the last text.
    for (const char* shown : {"0:09", "0:08", "10:00", "0:08"}) {
        const TextLayout& laid =
            cache.arrange(font, shown, 20, box, TextAlignment::UpperLeft, &clock);
        const TextLayout expected =
            TextLayout::arrange(font, shown, 20, {{0, 0}, box}, TextAlignment::UpperLeft);
        ASSERT_EQ(laid.glyphs.size(), expected.glyphs.size()) << shown;
        for (std::size_t i = 0; i < expected.glyphs.size(); ++i) {
            // The glyphs are equally wide, so "0:09" and "0:08" have the same pens and only the
            // codepoints give a stale text away.
            EXPECT_EQ(laid.glyphs[i].codepoint, expected.glyphs[i].codepoint) << shown;
            EXPECT_EQ(laid.glyphs[i].pen, expected.glyphs[i].pen) << shown;
        }
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.layoutsMade(), 4u);
    // The same text in another element is an entry of its own.
    cache.arrange(font, "0:08", 20, box, TextAlignment::UpperLeft, &other);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(TextLayoutCache, ForgetsWhatIsNoLongerShown) {
    HalfEmFont font;
    TextLayoutCache cache;
    cache.arrange(font, "PAUSED", 30, {300, 60}, TextAlignment::MiddleCenter);
    // With <= this ends kKeptFrames + 1 frames. "PAUSED" was asked for in the first of them and
    // then goes unused for kKeptFrames more.
    for (std::uint64_t f = 0; f <= TextLayoutCache::kKeptFrames; ++f) {
        cache.arrange(font, "GO", 30, {300, 60}, TextAlignment::MiddleCenter);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    cache.arrange(font, "PAUSED", 30, {300, 60}, TextAlignment::MiddleCenter);
    EXPECT_EQ(cache.layoutsMade(), 3u) << "a text shown again after a long while is laid out anew";
}

TEST(TextLayoutCache, TextsShownForTheFirstTimeLayOutIntoRoomMadeBeforehand) {
    HalfEmFont font;
    TextLayoutCache cache;
    // Names made first, and the layout's scratch grown once: only the cache's work is counted.
    TextLayout::arrange(font, "a wider text\nof two lines", 30, {{0, 0}, {300, 60}},
                        TextAlignment::MiddleCenter);
    std::vector<std::string> texts;
    // One fewer than kReadyEntries, as the two-line text below takes the last place.
    for (std::size_t i = 0; i + 1 < TextLayoutCache::kReadyEntries; ++i)
        texts.push_back("LAP " + std::to_string(i));
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    for (const std::string& text : texts)
        cache.arrange(font, text, 30, {300, 60}, TextAlignment::MiddleCenter);
    cache.arrange(font, "two\nlines", 30, {300, 60}, TextAlignment::MiddleCenter);
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    EXPECT_EQ(cache.size(), TextLayoutCache::kReadyEntries);
}

} // namespace
} // namespace mh
