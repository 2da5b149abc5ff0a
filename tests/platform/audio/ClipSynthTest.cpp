/*
 * Checks generated sound clips by measuring their samples instead of listening to them. Two
 * helpers reduce a clip to a peak level and a rough pitch, and the tests compare these with broad
 * limits or with other clips. That leaves room to retune a sound while still catching silence,
 * clipping, clicks at the ends and a pitch moving the wrong way. Synthesis must also be
 * repeatable, since clips are compared sample by sample.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace mh {
namespace {

// Samples are widened to int before abs, so the lowest 16-bit value, -32768, gives 32768 without
// overflow.
int peakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

/// Sign changes per second over [from, to) of the clip: a rough pitch.
double crossingsPerSecond(const std::vector<std::int16_t>& s, double from, double to) {
    // The window is given as fractions of the clip, so clips of different lengths can be compared.
    // It must hold at least one sample, as its length is the divisor below.
    const auto a = static_cast<std::size_t>(from * s.size());
    const auto b = static_cast<std::size_t>(to * s.size());
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    // A plain tone changes sign twice per cycle, so 440 Hz gives about 880. Zero counts as
    // positive.
    return crossings * double(ClipSynth::kSampleRate) / double(b - a);
}

TEST(ClipSynth, EveryClipIsAudibleBoundedAndStartsAndEndsAtRest) {
    // Two per cent of full level. A clip that starts or ends further from zero than this would be
    // heard as a click.
    constexpr int kNearZero = ClipSynth::kPeak / 50;
    for (const std::string& name : ClipSynth::names()) {
        SCOPED_TRACE(name);
        const auto s = ClipSynth::synthesize(name);
        ASSERT_GE(s.size(), std::size_t(ClipSynth::kSampleRate / 100)); // at least 10 ms
        EXPECT_LE(s.size(), std::size_t(ClipSynth::kSampleRate * 20));  // the longest is music
        EXPECT_GT(peakOf(s), ClipSynth::kPeak / 3);
        EXPECT_LE(peakOf(s), ClipSynth::kPeak);
        EXPECT_LE(std::abs(int(s.front())), kNearZero);
        EXPECT_LE(std::abs(int(s.back())), kNearZero);
        if (ClipSynth::isLoop(name)) {
            // A loop jumps from its last sample straight to its first, so that step has to be
            // small as well.
            EXPECT_LE(std::abs(int(s.back()) - int(s.front())), kNearZero);
        }
        EXPECT_EQ(s, ClipSynth::synthesize(name)) << "the same name gives the same samples";
    }
}

TEST(ClipSynth, TheGamesClipNamesHaveSoundsOfTheirOwn) {
    for (const char* name : {"click", "coin", "checkpoint", "countdown", "go", "finish", "fail",
                             "engine", "engine_load", "mud_rev", "skid", "mud_wheel", "splash",
                             "crash", "thud", "menu_music", "drive_music"})
        EXPECT_TRUE(ClipSynth::isKnown(name)) << name;
    for (const char* name :
         {"engine", "engine_load", "mud_rev", "skid", "mud_wheel", "splash", "drive_music"})
        EXPECT_TRUE(ClipSynth::isLoop(name)) << name;
    // The menu's tune is stopped by the menu's show after 2.5 s, not looped.
    for (const char* name : {"click", "coin", "go", "fail", "crash", "menu_music"})
        EXPECT_FALSE(ClipSynth::isLoop(name)) << name;
    EXPECT_NE(ClipSynth::synthesize("coin"), ClipSynth::synthesize("checkpoint"));
    // Two and a half seconds of samples. The multiplication comes first, so the integer division
    // does not lose the half.
    EXPECT_EQ(ClipSynth::synthesize("menu_music").size(),
              std::size_t(ClipSynth::kSampleRate * 5 / 2));
}

TEST(ClipSynth, AnUnknownNameGetsTheSameShortBlip) {
    EXPECT_FALSE(ClipSynth::isKnown("no_such_clip"));
    EXPECT_FALSE(ClipSynth::isLoop("no_such_clip"));
    const auto blip = ClipSynth::synthesize("no_such_clip");
    EXPECT_EQ(blip, ClipSynth::synthesize(""));
    EXPECT_GT(peakOf(blip), 0);
    EXPECT_LT(blip.size(), std::size_t(ClipSynth::kSampleRate / 5));
}

TEST(ClipSynth, PitchesGoWhereTheyShould) {
    const auto fail = ClipSynth::synthesize("fail");
    // The pitch near the end must be well below that at the start. The second window stops at 0.9
    // to leave out the fade to rest.
    EXPECT_GT(crossingsPerSecond(fail, 0.0, 0.2), 1.5 * crossingsPerSecond(fail, 0.7, 0.9));
    EXPECT_GT(crossingsPerSecond(ClipSynth::synthesize("go"), 0.0, 0.5),
              1.5 * crossingsPerSecond(ClipSynth::synthesize("countdown"), 0.0, 0.5));
    // The engine is a low rumble, the chime bright.
    EXPECT_LT(crossingsPerSecond(ClipSynth::synthesize("engine"), 0.0, 1.0), 400.0);
    EXPECT_GT(crossingsPerSecond(ClipSynth::synthesize("coin"), 0.3, 0.7), 1500.0);
}

} // namespace
} // namespace mh
