/*
 * Tests the planning step that turns snapshots of sound sources into device actions, with no
 * device involved. A plan remembers what it last saw of each source, and every update compares the
 * new snapshot with that memory and returns only the differences. The calls on one plan therefore
 * depend on each other, and each expected result follows from the earlier updates. A source
 * missing from a snapshot counts as gone.
 */
#include "platform/audio/AudioMixPlan.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

using Kind = AudioMixAction::Kind;

// A handle is a slot index plus a generation, so two handles with the same index can still mean
// different sources.
constexpr HandleId kA{1, 1};
constexpr HandleId kB{2, 1};

AudioSourceState source(HandleId id, bool playing, int playCount, float gain = 1.0f,
                        bool loop = false) {
    return {id, "coin", gain, loop, playing, playCount};
}

std::vector<Kind> kinds(const std::vector<AudioMixAction>& actions) {
    std::vector<Kind> out;
    for (const auto& a : actions)
        out.push_back(a.kind);
    return out;
}

TEST(AudioMixPlan, PlayReplayAndStopAcrossFrames) {
    AudioMixPlan plan;
    struct Frame {
        bool playing;
        int playCount;
        std::vector<Kind> expected;
    };
    const std::vector<Frame> frames{
        {false, 0, {}},           // silent from the start: nothing to do
        {true, 1, {Kind::Start}}, // play()
        {true, 1, {}},            // keeps playing
        {true, 2, {Kind::Start}}, // play() again restarts it
        {false, 2, {Kind::Stop}}, // stop() or hidden
        {false, 2, {}},           // stays stopped
        {false, 3, {}},           // play() then stop() within one frame is never heard
        {true, 4, {Kind::Start}},
    };
    // One plan is carried through all rows. The play count separates a replay from a sound that
    // simply goes on: playing stays true from row 2 to row 3, but the count rises from 1 to 2,
    // which gives a second Start.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds(plan.update({source(kA, frames[i].playing, frames[i].playCount)})),
                  frames[i].expected);
    }
}

TEST(AudioMixPlan, ASourcePlayingWhenFirstSeenStartsWithItsSettings) {
    AudioMixPlan plan;
    const auto actions = plan.update({source(kA, true, 1, 0.25f, true)});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], (AudioMixAction{Kind::Start, kA, "coin", 0.25f, true}));
}

TEST(AudioMixPlan, VolumeAndLoopingChangesReachOnlyPlayingSources) {
    AudioMixPlan plan;
    plan.update({source(kA, true, 1), source(kB, false, 0)});
    const auto actions = plan.update({source(kA, true, 1, 0.5f, true), source(kB, false, 0, 0.5f)});
    ASSERT_EQ(actions.size(), 1u);
    // An Update leaves the clip name empty, since only gain and looping change on a sound already
    // playing. B changed its gain too but is silent, so it yields no action.
    EXPECT_EQ(actions[0], (AudioMixAction{Kind::Update, kA, "", 0.5f, true}));
    // The same snapshot again yields nothing, which shows that the plan stored the new gain and
    // looping.
    EXPECT_TRUE(plan.update({source(kA, true, 1, 0.5f, true), source(kB, false, 0, 0.5f)}).empty());
    // B starts at the volume it has by then.
    const auto started = plan.update({source(kA, true, 1, 0.5f, true), source(kB, true, 1, 0.5f)});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (AudioMixAction{Kind::Start, kB, "coin", 0.5f, false}));
}

TEST(AudioMixPlan, GoneComponentsAreReleasedAndAReusedSlotIsANewSource) {
    AudioMixPlan plan;
    plan.update({source(kA, true, 1), source(kB, true, 1)});
    // Same slot as A, one generation later: {1, 2} instead of {1, 1}. Matching on the index alone
    // would take it for A still playing and never start it.
    const HandleId reused{kA.index, kA.generation + 1};
    const auto actions = plan.update({source(kB, true, 1), source(reused, true, 1)});
    ASSERT_EQ(actions.size(), 2u);
    // Starts for the sources present come before releases of those that are gone, and B,
    // unchanged, contributes nothing.
    EXPECT_EQ(actions[0], (AudioMixAction{Kind::Start, reused, "coin", 1.0f, false}));
    EXPECT_EQ(actions[1].kind, Kind::Release);
    EXPECT_EQ(actions[1].id, kA);
    EXPECT_FALSE(plan.tracks(kA));

    EXPECT_EQ(kinds(plan.update({})), (std::vector<Kind>{Kind::Release, Kind::Release}));
    EXPECT_FALSE(plan.tracks(kB));
    // A release is issued once; after it the plan has forgotten the source.
    EXPECT_TRUE(plan.update({}).empty());
}

} // namespace
} // namespace mh
