/*
 * Checks the start of a race and the help panel of a career level by looking at which UI objects
 * are active as time passes. The race tests build a small scene with an opponent, then move
 * simulated time on and compare the visible parts with the expected one. The stored
 * "Helpfirsrtime" value decides whether a race begins with the help or goes straight to the
 * countdown, so it has to be set before the scene is built.
 */
#include "PlayFixture.h"
#include "platform/vehicle/TrafficCar.h"
#include "play/MainlevelHelp.h"
#include "play/RaceModeTheme.h"
#include "play/helpnew.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class CountdownTest : public PlayFixture {
protected:
    helpnew* countdown = nullptr;
    TrafficCar* ai = nullptr;

    void race() {
        loadScene("RaceMode", [&](Scene& s) {
            ground(s);
            GameObject& opponent = truck(s, "Aicars0", {10, 0, 0});
            opponent.setTag("AI");
            ai = &opponent.addComponent<TrafficCar>();
            GameObject& ui = s.createObject("UI");
            countdown = &s.createObject("helpnew").addComponent<helpnew>();
            countdown->help = ui.addChild("help");
            countdown->mobilecontrols = ui.addChild("Mobilecontrols");
            for (auto [field, name] : {std::pair{&countdown->Three, "Three"},
                                       {&countdown->Two, "Two"},
                                       {&countdown->One, "One"},
                                       {&countdown->Go, "Go"}}) {
                GameObject& image = ui.addChild(name);
                image.setActive(false);
                *field = image;
            }
        });
    }
    // Gives the active parts in the order of the list, joined by spaces, or an empty string when
    // none is active. Comparing the whole string also proves that no other part is showing. The
    // lookup has to include hidden objects, since most parts start inactive, and race() must have
    // run first.
    std::string shown() const {
        std::string out;
        for (const char* name : {"help", "Three", "Two", "One", "Go", "Mobilecontrols"})
            if (engine->findIncludingHidden(name)->activeSelf())
                out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
};

TEST_F(CountdownTest, TheFirstRaceWaitsForTheHelpButton) {
    race();
    EXPECT_EQ(shown(), "help");
    EXPECT_EQ(store->getInt("Helpfirsrtime"), 2); // stored before the button is pressed
    simulate(6.0);
    EXPECT_EQ(shown(), "help");
    EXPECT_FALSE(ai->enabled());

    Time::setTimeScale(0.0f); // the help button restarts time itself
    countdown->Help();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // There is a short gap after the button: nothing shows at 0.05 s, and "Three" is up by 0.15 s.
    simulate(0.05);
    EXPECT_EQ(shown(), "");
    simulate(0.1);
    EXPECT_EQ(shown(), "Three");
}

TEST_F(CountdownTest, LaterRacesCountDownAtOnceAndThenReleaseTheOpponent) {
    // This is the value the first race leaves behind, so the help is skipped.
    store->setInt("Helpfirsrtime", 2);
    race();
    EXPECT_EQ(shown(), "Three"); // already on creation
    frames(1);
    EXPECT_FALSE(ai->enabled()); // stopped on start
    const glm::vec3 parked = ai->transform().position();
    // Seconds from the start of the countdown, and what shows just after.
    const std::pair<double, const char*> steps[] = {{1.2, "Three"}, {1.3, "Two"},
                                                    {2.55, "One"},  {3.8, "Go"},
                                                    {4.95, "Go"},   {5.05, "Mobilecontrols"}};
    // The frame run above already used 1/60 s of the countdown. The first step therefore simulates
    // 1.2 - 1/60, about 1.183 s, and each later one the difference between two entries, so
    // rounding does not build up across the list.
    double elapsed = 1.0 / 60;
    for (auto [at, expected] : steps) {
        simulate(at - elapsed);
        elapsed = at;
        EXPECT_EQ(shown(), expected) << "at " << at << " s";
    }
    EXPECT_TRUE(ai->enabled());
    EXPECT_NEAR(glm::distance(ai->transform().position(), parked), 0.0f,
                0.05f); // stood still until now
}

TEST_F(CountdownTest, PausingHoldsTheCountdown) {
    store->setInt("Helpfirsrtime", 2);
    race();
    simulate(1.0);
    Time::setTimeScale(0.0f);
    simulate(5.0);
    EXPECT_EQ(shown(), "Three");
    Time::setTimeScale(1.0f);
    // The running time adds up to 1.0 + 0.35 = 1.35 s, just past the change to "Two" that comes
    // between 1.2 and 1.3 s. Had the 5 s at time scale zero counted, the countdown would be over.
    simulate(0.35);
    EXPECT_EQ(shown(), "Two");
}

TEST_F(CountdownTest, TheCareerHelpShowsOnlyInLevelOne) {
    // Level 0 stands for a value outside the career levels, and it gets the controls at once, as
    // level 2 does.
    for (auto [level, helpShown] : {std::pair{1, true}, {2, false}, {0, false}}) {
        SCOPED_TRACE(level);
        store->setInt("CarrerModeCurrentLevel", level);
        MainlevelHelp* help = nullptr;
        loadScene("MainLevel", [&](Scene& s) {
            help = &s.createObject("MainlevelHelp").addComponent<MainlevelHelp>();
            help->help = s.createObject("help");
            help->mobilecontrols = s.createObject("Mobilecontrols");
        });
        EXPECT_EQ(help->help->activeSelf(), helpShown);
        EXPECT_EQ(help->mobilecontrols->activeSelf(), !helpShown);
        // Called in all three cases: where the help was never shown, the call must leave the
        // controls visible.
        help->Help();
        EXPECT_FALSE(help->help->activeSelf());
        EXPECT_TRUE(help->mobilecontrols->activeSelf());
    }
}

} // namespace
} // namespace mh::test
