/*
 * Drives the hourly reward through the stored interval start, the device clock and the panel's
 * buttons. A test usually writes the start first and then calls openMenu(), because the timer
 * takes its state from the store as it wakes; after that the tests read canClaim, the info text
 * and the claim button. Claims are checked by the coins that reach the store.
 */
#include "platform/store/DateTimeFormat.h"
#include "rewards/RewardsPanelRig.h"
#include "rewards/TimedRewardUI.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

class TimedRewardsTest : public RewardsPanelFixture {
protected:
    // This and claim() look through rig, so they need openMenu() first, and again after
    // relaunch(), which empties it.
    const std::string& info() const { return rig.timedUi->textInfo->text; }
    Button& claim() const { return *rig.timedUi->buttonClaim; }
    /// Shows the panel as the menu's Reward button does.
    void showPanel() { rig.panel->setActive(true); }
    // Ninety minutes before 10:20:30 is 08:50:30, well past the one-hour interval. Call it before
    // openMenu().
    void claimable() {
        Prefs::setString(prefkeys::TimedRewardsTime, claimedAgo(TimeSpan::fromMinutes(90)));
    }
};

TEST_F(TimedRewardsTest, AFirstRunWaitsAFullHourCountingDown) {
    openMenu();
    ASSERT_TRUE(rig.timed->isInitialized);
    EXPECT_TRUE(rig.timedUi->canvas->activeSelf());
    EXPECT_EQ(info(), "01:00:00");
    EXPECT_FALSE(claim().interactable);
    EXPECT_EQ(Prefs::getString(prefkeys::TimedRewardsTime), formatRoundTrip(testStart()));
    simulate(0.5);
    // Part seconds are cut off, not rounded: 59 minutes 59.5 seconds left reads 00:59:59.
    EXPECT_EQ(info(), "00:59:59");
    // The interval start is kept current, so it still reads the moment the wait began.
    auto stored = parseRoundTrip(Prefs::getString(prefkeys::TimedRewardsTime));
    ASSERT_TRUE(stored);
    // Half a second has been simulated, so a start that drifted with the clock would miss this
    // limit of a millisecond by far.
    EXPECT_LT(std::abs((*stored - testStart()).totalSeconds()), 1e-3);
}

TEST_F(TimedRewardsTest, ComingBackAfterNinetyMinutesTheRewardIsReady) {
    claimable();
    openMenu();
    EXPECT_TRUE(rig.timed->canClaim);
    EXPECT_EQ(info(), "Reward Ready!");
    EXPECT_TRUE(claim().interactable);
}

TEST_F(TimedRewardsTest, AClockSetBackBeforeTheIntervalStartEarnsNothingAndKeepsTheStart) {
    // A negative age puts the start in the future: one day after testStart(), 2024-05-02 10:20:30.
    const std::string start = claimedAgo(TimeSpan{} - TimeSpan::fromDays(1));
    Prefs::setString(prefkeys::TimedRewardsTime, start);
    openMenu();
    EXPECT_FALSE(rig.timed->canClaim);
    EXPECT_FALSE(claim().interactable);
    // Gives the timer frames in which it could overwrite the stored start with the earlier device
    // time.
    simulate(1.0);
    auto stored = parseRoundTrip(Prefs::getString(prefkeys::TimedRewardsTime));
    ASSERT_TRUE(stored);
    EXPECT_LT(std::abs((*stored - *parseRoundTrip(start)).totalSeconds()), 1e-3);
    EXPECT_FALSE(rig.timed->canClaim);
}

TEST_F(TimedRewardsTest, TheClaimButtonGivesTheOnlyRewardOrOpensThePickPanelOrDrawsOne) {
    const std::vector<Reward> three{
        {"Coins", 10, "coin"}, {"Coins", 20, "coin"}, {"Gems", 30, "gem"}};
    struct Case {
        const char* name;
        std::vector<Reward> rewards;
        bool random;
        bool picks;
    };
    // A single reward is given at once, several open the pick panel, and several with the random
    // flag are drawn from without asking.
    const Case cases[] = {
        {"one", {{"Coins", 50, "coin"}}, false, false},
        {"pick", three, false, true},
        {"random", three, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the old engine goes before the store is emptied, and the new interval
        // start is written after that, since deleteAll() would remove it. Without the emptying,
        // coins from one case would add to the next.
        relaunch();
        store.deleteAll();
        claimable();
        // The rewards are replaced before anything wakes, so the panel builds one entry for each
        // of them.
        openMenu([&c](Rig& r) {
            r.timed->rewards = c.rewards;
            r.timed->isRewardRandom = c.random;
        });
        std::vector<int> claimed;
        rig.timed->onClaimPrize.addListener([&](int index) { claimed.push_back(index); });
        showPanel();
        ASSERT_TRUE(claim().click());
        EXPECT_FALSE(claim().interactable);
        EXPECT_EQ(rig.timedUi->panelAvailableRewards->activeSelf(), c.picks);
        ASSERT_EQ(rig.timedUi->rewardsUI.size(), c.rewards.size());
        if (c.picks) {
            EXPECT_TRUE(claimed.empty());
            // Opening the pick panel pays nothing yet, and closing it without a choice leaves the
            // reward claimable.
            EXPECT_FALSE(Prefs::hasKey(prefkeys::MY_REWARD_KEY));
            rig.timedUi->buttonCloseAvailable->click();
            EXPECT_TRUE(claim().interactable);
            claim().click();
            TimedRewardUI& third = *rig.timedUi->rewardsUI[2];
            EXPECT_EQ(third.textReward->text, "30");
            EXPECT_EQ(third.textUnit->text, "Gems");
            ASSERT_TRUE(third.button->click());
            EXPECT_FALSE(rig.timedUi->panelAvailableRewards->activeSelf());
            EXPECT_EQ(claimed, std::vector<int>{2});
        }
        ASSERT_EQ(claimed.size(), 1u);
        // The expected amount follows the index reported by the listener, so the random case holds
        // whichever reward is drawn: index 1 must pay 20 coins, index 2 must pay 30 gems.
        const Reward& got = c.rewards[static_cast<std::size_t>(claimed[0])];
        EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), got.reward);
        EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), got.reward);
        EXPECT_TRUE(rig.timedUi->panelReward->activeSelf());
        EXPECT_EQ(rig.timedUi->textReward->text,
                  "You got " + std::to_string(got.reward) + " " + got.unit + "!");
        EXPECT_EQ(rig.timedUi->imageRewardMessage->sprite, got.sprite);
    }
}

TEST_F(TimedRewardsTest, AfterAClaimTheCountdownStartsAgainFromTheFullInterval) {
    claimable();
    openMenu();
    showPanel();
    claim().click();
    EXPECT_FALSE(rig.timed->canClaim);
    // No frame has run since the click, so the timer holds exactly the full hour; the next frame
    // takes it just below, which reads 00:59:59.
    EXPECT_EQ(rig.timed->timer, TimeSpan::fromHours(1));
    frames(1);
    EXPECT_EQ(info(), "00:59:59");
    rig.timedUi->buttonCloseReward->click();
    EXPECT_FALSE(rig.timedUi->panelReward->activeSelf());
    EXPECT_FALSE(claim().interactable);
    // Nothing more until the next hour.
    rig.timedUi->ClaimReward(0);
    // ClaimReward() was called directly, past the disabled button, so the refusal has to come from
    // the claim itself and the balance stays at 50.
    EXPECT_TRUE(log.contains("Timed rewards: the reward is not ready to be claimed."));
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 50);
}

TEST_F(TimedRewardsTest, TwoClaimsOfFiftyAddUpToAHundred) {
    claimable();
    openMenu([](Rig& r) { r.timedUi->isDebug = true; });
    showPanel();
    claim().click();
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 50);
    ASSERT_TRUE(rig.timedUi->buttonReset->click()); // the test button: claimable now
    // Resetting removes the key yet makes the reward ready at once, unlike a first run, where a
    // missing key starts a full hour's wait.
    EXPECT_FALSE(Prefs::hasKey(prefkeys::TimedRewardsTime));
    EXPECT_EQ(info(), "Reward Ready!");
    claim().click();
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 100);
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 100);
    EXPECT_TRUE(log.contains("Coins"));
    EXPECT_TRUE(log.contains("50"));
}

TEST_F(TimedRewardsTest, TimesOfADayOrMoreShowTheDays) {
    const TimeSpan left = TimeSpan::fromDays(1) + TimeSpan::fromHours(2) +
                          TimeSpan::fromMinutes(3) + TimeSpan::fromSeconds(4);
    // With a two-day interval and 1 day 02:03:04 left, 21:56:56 has passed, so the stored start is
    // 2024-04-30 12:23:34.
    Prefs::setString(prefkeys::TimedRewardsTime,
                     formatRoundTrip(testStart() - (TimeSpan::fromDays(2) - left)));
    openMenu([](Rig& r) { r.timed->maxTime = 2 * 24 * 3600.0f; });
    EXPECT_EQ(rig.timed->timer, left);
    EXPECT_EQ(info(), "01 days 02:03:04");
}

TEST_F(TimedRewardsTest, AnUnreadableIntervalStartIsAnErrorAndANewIntervalStarts) {
    Prefs::setString(prefkeys::TimedRewardsTime, "2024-05-01 10:20");
    openMenu();
    EXPECT_TRUE(log.contains("Timed rewards: the interval start \"2024-05-01 10:20\" under "
                             "\"TimedRewardsTime\" cannot be read; a new interval starts."));
    EXPECT_EQ(info(), "01:00:00");
    // The new start replaces the unreadable text, so the next launch does not meet it again.
    EXPECT_EQ(Prefs::getString(prefkeys::TimedRewardsTime), formatRoundTrip(testStart()));
}

TEST_F(TimedRewardsTest, ComingBackFromTheBackgroundRereadsTheClockAndTheStoredStart) {
    openMenu();
    DeviceClock::advance(TimeSpan::fromMinutes(61));
    engine->setApplicationPaused(true);
    engine->setApplicationPaused(false);
    // No frame runs after the resume, so the resume call alone must bring the timer and its text
    // up to date. The clock is 61 minutes on, one more than the interval.
    EXPECT_TRUE(rig.timed->canClaim);
    EXPECT_EQ(info(), "Reward Ready!");
}

} // namespace
} // namespace mh::test
