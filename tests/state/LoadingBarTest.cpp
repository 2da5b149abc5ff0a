/*
 * Calls static display helpers directly with fixed inputs, without an engine fixture: the loading
 * bar's fill for a given progress and wait, and the short HUD and reward clock texts.
 */
#include "state/LoadingBar.h"

#include "play/DrivingReadout.h"
#include "rewards/RewardClockStatus.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(LoadingBar, FillsWithStreamingThenWithTheWaitAndIsFullWhenTheTargetOpens) {
    struct Case {
        float progress, waited, fill;
    } cases[] = {
        {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.25f}, {0.5f, 1.0f, 0.25f}, // no wait before ready
        {1.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.75f}, {1.0f, 2.0f, 1.0f},  {1.0f, 9.0f, 1.0f},
    };
    // With the 2 s wait passed below, each stage is worth half the bar: progress 0.5 gives 0.25,
    // and full progress after 1 s gives 0.5 + 0.25 = 0.75.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LoadingBar::fill(c.progress, c.waited, 2.0f), c.fill)
            << c.progress << " " << c.waited;
}

TEST(ScreenTexts, HudAndRewardsPanelSayWhatIsGoingOn) {
    EXPECT_EQ(DrivingReadout::gearLabel(-1), "R");
    EXPECT_EQ(DrivingReadout::gearLabel(0), "N");
    EXPECT_EQ(DrivingReadout::gearLabel(3), "3");
    EXPECT_EQ(DrivingReadout::gapLabel(12.4f), "AHEAD 12 m");
    // The sign picks the word, and the distance is rounded rather than cut: -5.6 reads as 6 m.
    EXPECT_EQ(DrivingReadout::gapLabel(-5.6f), "BEHIND 6 m");
    EXPECT_EQ(RewardClockStatus::message(false, false), "Waiting for the time service\u2026");
    EXPECT_EQ(RewardClockStatus::message(true, true),
              "No connection: rewards need the time from the web");
    EXPECT_EQ(RewardClockStatus::message(true, false), "");
}

} // namespace
} // namespace mh::test
