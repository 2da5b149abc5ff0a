/*
 * Tests the run of daily rewards: which day can be claimed, what a claim stores and credits, and
 * what the window shows. The tests write the last claim to the store where they need one, open the
 * menu through the rig and read back the component, its UI and the store. The central rule is that
 * the next day opens 24 h after a claim and the run is lost at 48 h. Stored values survive
 * relaunch(), so a test can carry a claim into a second run.
 */
#include "platform/store/DateTimeFormat.h"
#include "rewards/RewardsPanelRig.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

using DayState = DailyRewardUI::DailyRewardState;

class DailyRewardsTest : public RewardsPanelFixture {
protected:
    // The entries are in day order from index 0, so day 2 is found at index 1.
    std::vector<DayState> dayStates() const {
        std::vector<DayState> states;
        for (auto& entry : rig.dailyUi->dailyRewardsUI)
            states.push_back(entry->state);
        return states;
    }
    const std::string& timeDue() const { return rig.dailyUi->textTimeDue->text; }
    // Reads the button's own flag, which can be true while the window around it is closed.
    bool claimShown() const { return rig.dailyUi->buttonClaim->gameObject().activeSelf(); }
};

TEST_F(DailyRewardsTest, AFreshInstallOffersDayOneAndAClaimIsStoredAndCreditedOnce) {
    openMenu();
    ASSERT_TRUE(rig.daily->isInitialized);
    EXPECT_TRUE(log.contains("called here 1"));
    EXPECT_TRUE(log.contains("Reward Activate"));
    EXPECT_FALSE(rig.panel->activeSelf()); // the window waits for the menu's Reward button
    EXPECT_EQ(rig.daily->availableReward, 1);
    EXPECT_TRUE(rig.dailyUi->readyToClaim);
    EXPECT_EQ(timeDue(), "claim your reward!");
    EXPECT_EQ(rig.dailyUi->textTimeDue->fontSize, 33);
    ASSERT_EQ(rig.dailyUi->dailyRewardsUI.size(), 7u);
    EXPECT_EQ(dayStates()[0], DayState::UNCLAIMED_AVAILABLE);

    std::vector<int> claimed;
    rig.daily->onClaimPrize.addListener([&](int day) { claimed.push_back(day); });
    rig.panel->setActive(true);
    ASSERT_TRUE(rig.dailyUi->buttonClaim->click());

    EXPECT_EQ(claimed, std::vector<int>{1});
    EXPECT_EQ(Prefs::getInt(prefkeys::LastReward), 1);
    EXPECT_EQ(Prefs::getString(prefkeys::LastRewardTime), formatRoundTrip(rig.daily->now));
    EXPECT_EQ(Prefs::getInt(prefkeys::DebugTime), 0);
    // Both the component's own handler and the game's listen; the day counts once.
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 100);
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 100);
    // The log numbers rewards from 0, whereas the listeners and the store count days from 1.
    EXPECT_TRUE(log.contains("ID 0 Reward [100 Coins] Claimed!"));
    EXPECT_TRUE(rig.dailyUi->panelReward->activeSelf());
    EXPECT_EQ(rig.dailyUi->textReward->text, "You got 100 Coins!");
    EXPECT_FALSE(claimShown());
    EXPECT_EQ(dayStates()[0], DayState::CLAIMED);
    EXPECT_EQ(dayStates()[1], DayState::UNCLAIMED_UNAVAILABLE);

    // Called directly, since the button is hidden after the claim. Neither the stored day nor the
    // reward total may change.
    rig.dailyUi->Claim();
    EXPECT_TRUE(log.contains("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(Prefs::getInt(prefkeys::LastReward), 1);
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 100);

    rig.dailyUi->buttonCloseReward->click();
    EXPECT_FALSE(rig.dailyUi->panelReward->activeSelf());
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_TRUE(log.contains("Closebtn1"));
}

TEST_F(DailyRewardsTest, TheClaimableDayFollowsTheTimeSinceTheLastClaim) {
    struct Case {
        int lastDay;
        TimeSpan ago;
        int available;
        int lastReward;
        const char* timeDue;
    };
    // At 23 h one hour is left on the countdown; at 24 h day 3 opens; at 48 h the run is lost, so
    // lastReward falls to 0 and day 1 is offered. Day 7 claimed 30 h ago is still in time, yet
    // starts over because the list has seven days.
    const Case cases[] = {
        {2, TimeSpan::fromHours(23), 0, 2, " 01:00:00 "},
        {2, TimeSpan::fromHours(24), 3, 2, "claim your reward!"},
        {2, TimeSpan::fromHours(48), 1, 0, "claim your reward!"},
        // After the last day of the list the run starts again.
        {7, TimeSpan::fromHours(30), 1, 0, "claim your reward!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeDue + std::to_string(c.ago.days()) + " " +
                     std::to_string(c.ago.hours()));
        relaunch();
        // Both keys are written for each row because relaunch() does not clear the store.
        Prefs::setInt(prefkeys::LastReward, c.lastDay);
        Prefs::setString(prefkeys::LastRewardTime, claimedAgo(c.ago));
        openMenu();
        EXPECT_EQ(rig.daily->availableReward, c.available);
        EXPECT_EQ(rig.daily->lastReward, c.lastReward);
        EXPECT_EQ(timeDue(), c.timeDue);
        EXPECT_EQ(claimShown(), c.available > 0);
    }
    // 23 h after a claim of day 2 the days claimed so far light up and the rest wait.
    relaunch();
    Prefs::setInt(prefkeys::LastReward, 2);
    Prefs::setString(prefkeys::LastRewardTime, claimedAgo(TimeSpan::fromHours(23)));
    openMenu();
    EXPECT_TRUE(log.contains("TimeCountHeare..."));
    auto states = dayStates();
    EXPECT_EQ(states[1], DayState::CLAIMED);
    EXPECT_EQ(states[2], DayState::UNCLAIMED_UNAVAILABLE);
    const auto& entries = rig.dailyUi->dailyRewardsUI;
    EXPECT_EQ(entries[1]->imageRewardBackground->color, entries[1]->colorClaim);
    EXPECT_EQ(entries[2]->imageRewardBackground->color, entries[2]->colorUnclaimed);
}

TEST_F(DailyRewardsTest, AClockSetBackBeforeTheLastClaimEarnsNothingAndKeepsTheRun) {
    // Switching the clock between two dates a day apart once earned a day on every start.
    for (TimeSpan back : {TimeSpan::fromHours(1), TimeSpan::fromHours(30), TimeSpan::fromDays(5)}) {
        SCOPED_TRACE(back.totalHours());
        relaunch();
        Prefs::setInt(prefkeys::LastReward, 3);
        // Taking the span from zero makes it negative, which puts the claim in the future. If only
        // the distance counted, 30 h would fall into the claim window and open day 4, and 5 days
        // would reset the run.
        Prefs::setString(prefkeys::LastRewardTime, claimedAgo(TimeSpan{} - back));
        openMenu();
        EXPECT_EQ(rig.daily->availableReward, 0);
        EXPECT_EQ(rig.daily->lastReward, 3);
        EXPECT_FALSE(claimShown());
        rig.dailyUi->Claim();
        EXPECT_EQ(Prefs::getInt(prefkeys::LastReward), 3);
        EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 0);
    }
}

TEST_F(DailyRewardsTest, TheCountdownTurnsIntoTheCallToClaimWhenTheDayComes) {
    // This leaves 2.5 s, shown as 2 because fractions are cut. After 1 s the rest is 1.5 s and
    // shows 1; after 2 s more the day has come, 0.5 s ago. The half second keeps the checks away
    // from the moment a digit changes.
    Prefs::setInt(prefkeys::LastReward, 1);
    Prefs::setString(prefkeys::LastRewardTime,
                     claimedAgo(TimeSpan::fromHours(24) - TimeSpan::fromSeconds(2.5)));
    openMenu();
    EXPECT_EQ(timeDue(), " 00:00:02 ");
    EXPECT_EQ(rig.dailyUi->textTimeDue->fontSize, 40);
    simulate(1.0);
    EXPECT_EQ(timeDue(), " 00:00:01 ");
    EXPECT_FALSE(claimShown());
    simulate(2.0);
    EXPECT_EQ(timeDue(), "claim your reward!");
    EXPECT_TRUE(rig.dailyUi->readyToClaim);
    EXPECT_EQ(rig.daily->availableReward, 2);
    EXPECT_TRUE(claimShown());
}

TEST_F(DailyRewardsTest, TheAdvanceDayButtonMakesTheNextDayClaimableAndIsStoredWithTheClaim) {
    openMenu([](Rig& r) { r.dailyUi->isDebug = true; });
    rig.panel->setActive(true);
    ASSERT_TRUE(rig.dailyUi->panelDebug->activeSelf());
    rig.dailyUi->buttonClaim->click();
    rig.dailyUi->buttonCloseReward->click();
    // The close button also hid the window, so it is opened again before the debug button is used.
    rig.panel->setActive(true);
    EXPECT_EQ(rig.daily->availableReward, 0);

    ASSERT_TRUE(rig.dailyUi->buttonAdvanceDay->click());
    EXPECT_EQ(rig.daily->availableReward, 2);
    EXPECT_EQ(timeDue(), "claim your reward!");
    rig.dailyUi->buttonClaim->click();
    EXPECT_EQ(Prefs::getInt(prefkeys::LastReward), 2);
    // The offset is stored in hours along with the claim, whose time includes it. Without the
    // offset the next run would see a claim lying 24 h in the future.
    EXPECT_EQ(Prefs::getInt(prefkeys::DebugTime), 24);
    EXPECT_EQ(Prefs::getString(prefkeys::LastRewardTime),
              formatRoundTrip(rig.daily->now + TimeSpan::fromHours(24)));
    // Day 1 brought 100, so day 2 adds 150.
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY), 250);

    // The next run starts with the stored offset: nothing is claimable on the same day.
    relaunch();
    openMenu();
    EXPECT_EQ(rig.daily->debugTime, TimeSpan::fromHours(24));
    EXPECT_EQ(rig.daily->availableReward, 0);
}

TEST_F(DailyRewardsTest, TheResetButtonForgetsEveryClaim) {
    openMenu([](Rig& r) { r.dailyUi->isDebug = true; });
    rig.panel->setActive(true);
    rig.dailyUi->buttonClaim->click();
    rig.dailyUi->buttonCloseReward->click();
    rig.panel->setActive(true);
    ASSERT_TRUE(rig.dailyUi->buttonReset->click());
    // All three keys must go: a leftover DebugTime would still shift the clock of the new run.
    for (const PrefKey& key : {prefkeys::LastRewardTime, prefkeys::LastReward, prefkeys::DebugTime})
        EXPECT_FALSE(Prefs::hasKey(key)) << key.name();
    // Gives the component a frame to work out the day again; with no claim stored it offers day 1.
    frames(1);
    EXPECT_EQ(rig.daily->availableReward, 1);
    EXPECT_TRUE(claimShown());
}

TEST_F(DailyRewardsTest, TheGameListenerIsAttachedExactlyWhileEnabled) {
    openMenu();
    // The component's own handler, the game's and the window's notice.
    EXPECT_EQ(rig.daily->onClaimPrize.listenerCount(), 3u);
    rig.dailyIntegration->setEnabled(false);
    EXPECT_EQ(rig.daily->onClaimPrize.listenerCount(), 2u);
    rig.daily->ClaimPrize();
    EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY),
              100); // through the component's own handler only
    rig.dailyIntegration->setEnabled(true);
    // Back to 3 and not more: enabling again attaches the listener once instead of adding another
    // copy.
    EXPECT_EQ(rig.daily->onClaimPrize.listenerCount(), 3u);
}

TEST_F(DailyRewardsTest, AnUnreadableClaimTimeIsAnErrorAndCountsAsNoClaim) {
    Prefs::setInt(prefkeys::LastReward, 3);
    Prefs::setString(prefkeys::LastRewardTime, "yesterday");
    openMenu();
    EXPECT_TRUE(log.contains("Daily rewards: the claim time \"yesterday\" under \"LastRewardTime\" "
                             "cannot be read; it counts as no claim."));
    // Without a readable time the stored day 3 does not count, so the run starts over and the
    // claim below stores day 1.
    EXPECT_EQ(rig.daily->availableReward, 1);
    rig.daily->ClaimPrize();
    EXPECT_EQ(Prefs::getInt(prefkeys::LastReward), 1);
}

TEST_F(DailyRewardsTest, AFailedClockLeavesTheWindowClosedAndNothingClaimable) {
    // With the device clock off and no web source left, the time lookup has nothing to ask and
    // fails. The settings are shared, so they are changed before the menu opens and its components
    // read them.
    RewardSettings::current().useDeviceClock = false;
    RewardSettings::current().cloudClocks.clear();
    openMenu();
    EXPECT_TRUE(rig.daily->isErrorConnect);
    EXPECT_EQ(rig.daily->availableReward, 0);
    EXPECT_FALSE(claimShown());
    EXPECT_FALSE(log.contains("Reward Activate"));
    rig.daily->ClaimPrize();
    // A claim without a known time must store nothing, or the next run would continue from a day
    // that was not earned.
    EXPECT_FALSE(Prefs::hasKey(prefkeys::LastReward));
    EXPECT_FALSE(rig.timedUi->canvas->activeSelf());
}

} // namespace
} // namespace mh::test
