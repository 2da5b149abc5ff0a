/*
 * Runs the rewards panel in a menu scene and reads back what its components show, store and log.
 * The fixture tests open the menu first: the scene builder fills rig, and two frames let the
 * components take their time before anything is checked. Tests that change scenes rely on the same
 * builder running again and assigning rig anew. The last two tests drive the game through
 * runScript instead and judge it by the passed and failed counts, the second with its time served
 * by a loopback TimeServer.
 */
#include "rewards/RewardsPanelRig.h"
#include "state/PrefKeys.h"
#include "support/app/ScriptSession.h"

namespace mh::test {
namespace {

class RewardsPanelTest : public RewardsPanelFixture {};

TEST_F(RewardsPanelTest, ThePanelHoldsTheSevenDaysAndTheHourlyReward) {
    openMenu();
    ASSERT_TRUE(rig.panel);
    EXPECT_EQ(rig.panel->name(), "RewaedUi");
    EXPECT_FALSE(rig.panel->activeSelf());
    EXPECT_EQ(rig.dailyUi->Rewardui.get(), rig.panel.get());
    GameObject& days = rig.dailyUi->dailyRewardsGroup->gameObject();
    ASSERT_EQ(days.children().size(), 7u);
    for (int d = 1; d <= 7; ++d) {
        // The list must follow the order of the child objects, because day d is looked up at index
        // d - 1 in both: day 7 is entry 6 and child 6.
        const DailyRewardUI& entry = *rig.dailyUi->dailyRewardsUI[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(&entry.gameObject(), days.children()[static_cast<std::size_t>(d - 1)].get());
        EXPECT_EQ(entry.textDay->text, "Day " + std::to_string(d));
    }
    EXPECT_EQ(rig.dailyUi->dailyRewardsUI[0]->textReward->text, "100 Coins");
    EXPECT_EQ(rig.timed->rewards.size(), 1u);
    EXPECT_EQ(rig.timed->maxTime, 3600.0f);
    EXPECT_TRUE(rig.timedUi->canvas->activeSelf());
    EXPECT_EQ(rig.timedUi->canvas->parent(), rig.panel.get());
    // Every reference the windows need is set up.
    EXPECT_EQ(countLog(LogLevel::Error, ""), 0);
    // An empty prefix matches the start of any line, so countLog counts every warning here,
    // whatever its text.
    EXPECT_EQ(countLog(LogLevel::Warning, ""), 0);
}

TEST_F(RewardsPanelTest, TheRewardsLiveOnAcrossScenesAndALaterMenuGetsTheSamePanel) {
    openMenu();
    // These references are copied now because loading the menu again overwrites rig; without them
    // the later checks would compare rig with itself.
    Ref<GameObject> firstPanel = rig.panel;
    Ref<DailyRewards> daily = rig.daily;
    rig.panel->setActive(true); // the player opened it, then left the menu another way
    registry.add("Level", [](Scene& s) { s.createObject("Road"); });
    engine->loadSceneNow("Level");
    ASSERT_TRUE(daily);
    ASSERT_TRUE(firstPanel);
    EXPECT_FALSE(firstPanel->activeSelf()); // not over the level
    // The clock keeps running while a level is played.
    DateTime before = daily->now;
    // The fixture's device clock stands still, so these two seconds can only come from the
    // component adding up frame time after its first reading.
    simulate(2.0);
    EXPECT_NEAR((daily->now - before).totalSeconds(), 2.0, 0.05);

    engine->loadSceneNow("Menu");
    frames(1);
    EXPECT_EQ(rig.panel.get(), firstPanel.get());
    EXPECT_FALSE(firstPanel->activeSelf()); // the new menu opens with it closed
    EXPECT_EQ(engine->findObjectsOfType<DailyRewards>(true).size(), 1u);
    EXPECT_EQ(engine->findObjectsOfType<TimedRewards>(true).size(), 1u);
    EXPECT_EQ(rig.daily.get(), daily.get());
}

TEST_F(RewardsPanelTest, AReopenedSceneCopyRemovesItselfAndOtherIdsLiveBeside) {
    registry.add("Plain", [](Scene& s) {
        // This one keeps the default instanceId, which GetInstance(0) finds below; the second
        // takes id 2 and stores its time under a key ending in "_2".
        s.createObject("Timed").addComponent<TimedRewards>().useCloudClock = false;
        auto& second = s.createObject("Timed2").addComponent<TimedRewards>();
        second.useCloudClock = false;
        second.instanceId = 2;
    });
    registry.add("Level", [](Scene& s) { s.createObject("Road"); });
    engine->loadSceneNow("Plain");
    frames(2);
    Ref<TimedRewards> first = TimedRewards::GetInstance(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetInstanceCount(), 1);
    EXPECT_TRUE(Prefs::hasKey(prefkeys::TimedRewardsTime.withSuffix("_2")));

    engine->loadSceneNow("Level");
    // Both objects from the first load are still alive, so building the scene again makes four for
    // a moment. Two must remain, and id 0 must still be the earlier object rather than its copy.
    engine->loadSceneNow("Plain");
    frames(2);
    EXPECT_EQ(engine->findObjectsOfType<TimedRewards>(true).size(), 2u);
    EXPECT_EQ(TimedRewards::GetInstance(0), first.get());
    EXPECT_TRUE(TimedRewards::GetInstance(2));
}

TEST_F(RewardsPanelTest, ThePanelIsLaidOutForWhatTheClockKnows) {
    struct Case {
        const char* clock;
        bool deviceClock;
        const char* heading; // empty: no notice
        bool hourly;
    };
    for (Case c : {Case{"offline", false, "CLOCK OFFLINE", false}, Case{"known", true, "", true}}) {
        SCOPED_TRACE(c.clock);
        // The lookup and the settings have to be in place before openMenu(), since the components
        // take their time during the frames it runs.
        CloudClockBuilder::reset();
        RewardSettings::current().useDeviceClock = c.deviceClock;
        RewardSettings::current().cloudClocks.clear(); // offline: no source to ask
        openMenu();
        rig.panel->setActive(true);
        frames(2);
        auto rectOf = [](GameObject& go) { return go.getComponent<RectTransform>()->canvasRect(); };
        const UiRect panel = rectOf(*rig.panel);
        const UiRect daily = rectOf(*rig.panel->findInTree("DailyWindow"));
        const UiRect hourly = rectOf(*rig.timedUi->canvas);
        EXPECT_EQ(rig.timedUi->canvas->activeSelf(), c.hourly);
        // Whatever is shown stands centred as one on the screen.
        const float right = c.hourly ? hourly.max.x : daily.max.x;
        // If the daily window spans 100 to 500 and the hourly one ends at 900, the middle is 500;
        // with the hourly one hidden it is 300. The panel's centre must match within one canvas
        // unit.
        EXPECT_NEAR((daily.min.x + right) * 0.5f, panel.center().x, 1.0f);
        GameObject* notice = rig.panel->findInTree("ClockNotice");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->activeInHierarchy(), *c.heading != '\0');
        EXPECT_EQ(notice->findChild("Heading")->getComponent<Text>()->text, c.heading);
        if (*c.heading) {
            // Where the countdown and the claim button stand once the time is known.
            const UiRect at = notice->getComponent<RectTransform>()->canvasRect();
            // Both rectangles are axis-aligned, so two opposite corners inside the daily window
            // put the whole notice inside it.
            EXPECT_TRUE(daily.contains(at.min) && daily.contains(at.max));
            EXPECT_FALSE(rig.dailyUi->buttonClaim->gameObject().activeInHierarchy());
        }
        relaunch(); // the panel lives on with the clock: a new run builds its own
    }
}

TEST(RewardsScriptTest, AClaimFromTheMainMenuRaisesBothTotalsOnceAndTheMenuShowsIt) {
    auto r = runScript(R"(
boot
seconds 3.5
expect scene "Menu"
click reward
expect shown RewaedUi true
click buttonClaim
expect prefs MY_REWARD_KEY 100
expect prefs TotalMycoins 100
expect prefs LastReward 1
click buttonCloseReward
expect shown RewaedUi false
expect text TotalSCore "100"
)");
    EXPECT_EQ(r.failed, 0) << r.output;
    // The script has seven expect lines, and only those count. Checking the number as well as the
    // failures catches a script that stops early.
    EXPECT_EQ(r.passed, 7) << r.output;
}

TEST(RewardsScriptTest, TheMainMenuTakesItsTimeFromAWebSource) {
    TimeServer server;
    auto r = runScript(R"(
boot
seconds 3.5
realtime 0.3
click reward
click buttonClaim
expect prefs MY_REWARD_KEY 100
expect prefs TotalMycoins 100
)",
                       {}, {server.url("/datetime")});
    EXPECT_EQ(r.failed, 0) << r.output;
    EXPECT_EQ(r.passed, 2) << r.output;
    // The panel holds a daily and an hourly component that both need the time, so a single request
    // shows that they share one lookup.
    EXPECT_EQ(server.requests("/datetime"), 1);
}

} // namespace
} // namespace mh::test
