/*
 * Checks the career countdown from its starting limit to running out and the buttons that follow.
 * level() stores the level number and builds a scene with a timer, its text, fail panel and
 * controls; the tests then set the static guiTime directly to reach a moment without waiting for
 * it. The time scale decides whether a frame takes time off, so tests that need exact values set
 * it to 0 and restore it where they go on counting.
 */
#include "PlayFixture.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class TimerTest : public PlayFixture {
protected:
    TimeManager* timer = nullptr;
    Text* timerText = nullptr;
    GameObject* truckObject = nullptr;

    // Runs no frame itself, so a test can still stop the clock before the timer's first pass.
    void level(int level, bool withTruck = true) {
        store->setInt("CarrerModeCurrentLevel", level);
        loadScene("CarrerMode", [&](Scene& s) {
            ground(s);
            if (withTruck) truckObject = &truck(s);
            GameObject& ui = s.createObject("UI");
            timerText = &ui.addChild("TimerText").addComponent<Text>();
            // Hidden at first, so the panel showing later is the timer's doing.
            GameObject& panel = ui.addChild("levelfail");
            panel.setActive(false);
            timer = &s.createObject("TimeManager").addComponent<TimeManager>();
            timer->TimerText = timerText;
            timer->levelfail = panel;
            timer->Mobilecontrols = ui.addChild("Mobilecontrols");
        });
    }
    bool panelShown() const { return timer->levelfail->activeSelf(); }
    bool controlsShown() const { return timer->Mobilecontrols->activeSelf(); }
};

TEST_F(TimerTest, EachCareerLevelHasItsLimit) {
    // Levels 1 to 15 have their own limits; numbers on either side, such as 0 and 16, get 120 s.
    const std::pair<int, float> table[] = {{1, 60},   {2, 120},  {3, 280},  {4, 320},  {5, 355},
                                           {6, 380},  {7, 390},  {8, 400},  {9, 450},  {10, 500},
                                           {11, 450}, {12, 480}, {13, 500}, {14, 550}, {15, 600},
                                           {0, 120},  {16, 120}, {25, 120}, {-1, 120}};
    for (auto [lvl, limit] : table) {
        SCOPED_TRACE(lvl);
        level(lvl);
        Time::setTimeScale(0.0f); // the first GUI passes then take nothing off
        frames(1);
        EXPECT_EQ(TimeManager::guiTime, limit);
        // Each load creates a new timer, which has to take over the static instance.
        EXPECT_EQ(TimeManager::instance.get(), timer);
        Time::setTimeScale(1.0f);
    }
}

TEST_F(TimerTest, TheTextShowsWholeSecondsLeft) {
    level(1);
    frames(1);
    EXPECT_EQ(timerText->text, "00:59"); // 60 s less one frame
    EXPECT_EQ(Gui::labelFontSize, 18);
    EXPECT_EQ(Gui::color, colors::white);

    // With the clock stopped, a frame redraws the text without changing the value just set.
    Time::setTimeScale(0.0f);
    // Fractions are cut off, not rounded: 59.5 shows 00:59 and 3599.9 shows 59:59. Minutes may run
    // past two digits, so 6000 s shows 100:00.
    for (auto [seconds, shown] : {std::pair{59.5f, "00:59"},
                                  {60.0f, "01:00"},
                                  {0.3f, "00:00"},
                                  {600.0f, "10:00"},
                                  {3599.9f, "59:59"},
                                  {6000.0f, "100:00"}}) {
        TimeManager::guiTime = seconds;
        frames(1);
        EXPECT_EQ(timerText->text, shown) << seconds;
        EXPECT_EQ(timer->GetTime(), shown);
    }
}

TEST_F(TimerTest, PausedTheCountdownStandsStill) {
    level(2);
    simulate(10.0);
    float left = timer->GetTimeFloat();
    EXPECT_NEAR(left, 110.0f, 0.05f); // two GUI passes a frame keep real time
    Time::setTimeScale(0.0f);
    simulate(10.0);
    // Exact equality holds because a stopped clock takes nothing off.
    EXPECT_EQ(timer->GetTimeFloat(), left);
    timer->IncreaseTime();
    EXPECT_EQ(timer->GetTimeFloat(), left + 10.0f);
}

TEST_F(TimerTest, TimeUpFreezesTheTruckAndRepeatsEveryPass) {
    level(1);
    simulate(2.0); // the timer has found the truck by now
    ASSERT_EQ(timer->Player.get(), truckObject);
    // Less than one frame's worth of time, so the next frame runs it out.
    TimeManager::guiTime = 0.01f;
    log.clear();
    frames(1);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(controlsShown());
    EXPECT_TRUE(frozen(*truckObject));
    EXPECT_EQ(store->getString("FailedReason"), "TIME UP..!!");
    EXPECT_EQ(TimeManager::guiTime, 0.0f);
    EXPECT_EQ(TimeManager::restSeconds, 0.0f);

    // Not latched: each further pass does it all again, and the text reads just below zero.
    log.clear();
    // Removed so that finding the reason again proves a later pass wrote it.
    store->deleteKey("FailedReason");
    frames(3);
    // Three frames with two GUI passes each give six entries.
    EXPECT_EQ(log.count("Fail.."), 6);
    EXPECT_EQ(timerText->text, "00:01");
    EXPECT_EQ(store->getString("FailedReason"), "TIME UP..!!");
    // Now nothing is taken off the zero, so the text reads 00:00 instead of 00:01.
    Time::setTimeScale(0.0f);
    frames(1);
    EXPECT_EQ(timerText->text, "00:00");
    Time::setTimeScale(1.0f);

    // Pressed twice to tell setting from adding, which would give 120.
    timer->ContinueBtn();
    timer->ContinueBtn();
    EXPECT_EQ(TimeManager::guiTime, 60.0f); // set, not added
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(controlsShown());
    EXPECT_FALSE(frozen(*truckObject));
    log.clear();
    frames(2);
    EXPECT_FALSE(log.contains("Fail.."));
}

/// Presses a handler during a frame, as a button does, and notes whether the truck was
/// frozen right after.
class Press : public Behaviour {
    MH_COMPONENT(Press)
    Ref<Behaviour> target;
    // Name under which the target's handler table is asked for the method.
    std::string handler;
    Ref<GameObject> truck;
    bool* frozenAfter = nullptr; // the test's: this object goes with the scene
    bool pressed = false;
    // Waits until a target is set, then presses once; the flag is raised before the call so that
    // later frames do nothing.
    void update() override {
        if (pressed || !target) return;
        pressed = true;
        target->handlers().call(*target, handler);
        // Read straight after the handler, while the truck still exists, because the scene is
        // replaced by the end of the frame. A truck given here must have a RigidBody.
        if (frozenAfter) *frozenAfter = truck && truck->getComponent<RigidBody>()->isKinematic;
    }
};

TEST_F(TimerTest, SkipAndNoLeaveThroughTheLoader) {
    for (auto [button, target] : {std::pair{"Skipbtn", "Win"}, {"Nobtn", "LevelFail"}}) {
        SCOPED_TRACE(button);
        level(1);
        simulate(2.0);
        TimeManager::guiTime = 0.01f;
        frames(1);
        ASSERT_TRUE(frozen(*truckObject));
        // Starts as true, so the check passes only if the press really ran and found the truck
        // released.
        bool frozenAfter = true;
        auto& press = engine->createObject("Press").addComponent<Press>();
        press.target = timer;
        press.handler = button;
        press.truck = truckObject;
        press.frozenAfter = &frozenAfter;
        frames(1);
        EXPECT_FALSE(frozenAfter);
        EXPECT_EQ(Loading::levelName, target);
        // The fixture's Loading scene is an empty stub, so the run stays there and the destination
        // can be read from levelName.
        EXPECT_EQ(sceneName(), "Loading");
    }
}

TEST_F(TimerTest, WithoutATruckTimeUpStillShowsThePanel) {
    level(1, false);
    simulate(2.0);
    // Two seconds of running give the timer time to look for a truck, and the reference is still
    // empty.
    EXPECT_FALSE(timer->Player);
    TimeManager::guiTime = 0.01f;
    frames(1);
    EXPECT_TRUE(panelShown());
    // Continuing must also work with no truck to release.
    timer->ContinueBtn();
    EXPECT_FALSE(panelShown());
}

} // namespace
} // namespace mh::test
