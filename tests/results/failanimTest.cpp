/*
 * Checks the failure component on the two scenes LevelFail and Fail: its reason text, its entrance
 * tweens and its buttons. Values the screen depends on are stored before the scene is opened;
 * after some frames the tests read the label, the tracks, the advert count or the loader's target.
 */
#include "results/failanim.h"

#include "menus/FrontEndFixture.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

class failanimTest : public FrontEndFixture {};

TEST_F(failanimTest, ShowsTheStoredReasonOnBothFailureScreens) {
    struct Case {
        const char* scene;
        const char* stored; // nullptr: nothing stored
    };
    for (Case c : {Case{"LevelFail", "TIME UP..!!"}, Case{"LevelFail", "You Loss The race...!!"},
                   Case{"Fail", "You Loss The race...!!"}, Case{"Fail", nullptr}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + (c.stored ? c.stored : "(none)"));
        // Clears the reason of the previous row, otherwise the row with nothing stored would find
        // that one instead of falling back to failanim::kNoReason.
        store.deleteAll();
        if (c.stored) Prefs::setString(prefkeys::FailedReason, c.stored);
        open(c.scene);
        frames(1);
        EXPECT_EQ(component<Text>("Reason")->text, c.stored ? c.stored : failanim::kNoReason);
    }
}

TEST_F(failanimTest, TitleAndButtonsRiseFromBelowOneAfterAnother) {
    open("LevelFail");
    frames(1);
    struct Row {
        const char* object;
        float delay;
    };
    for (Row r :
         {Row{"Title", 0.05f}, Row{"home", 0.25f}, Row{"retry", 0.5f}, Row{"more", 0.75f}}) {
        SCOPED_TRACE(r.object);
        const TweenRunner::Track* t = track(r.object, TweenRunner::Property::Position);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->local);
        EXPECT_TRUE(!t->axes[0] && t->axes[1] && !t->axes[2]);
        EXPECT_FLOAT_EQ(t->from.y, -2000.0f);
        EXPECT_FLOAT_EQ(t->delay, r.delay);
        EXPECT_FLOAT_EQ(t->time, 1.0f);
        EXPECT_EQ(t->ease, Ease::Spring);
    }
    // Read before the simulation ends the track. The last tween waits 0.75 s and runs 1 s, so it
    // is over at 1.75 s, within the 1.9 s simulated.
    const glm::vec3 home = track("more", TweenRunner::Property::Position)->to;
    simulate(1.9);
    EXPECT_EQ(object("more")->transform().localPosition(), home);
}

TEST_F(failanimTest, RetryAndHomeAskForTheAdvertFirst) {
    struct Case {
        const char* button;
        int theme;
        const char* target;
    };
    // Retry returns to the scene of the mode, while Home goes to Menu in all three modes. Retry in
    // mode 0 has no target: the advert is shown and the screen stays.
    for (Case c :
         {Case{"retry", 1, "CarrerMode"}, Case{"retry", 2, "RaceMode"}, Case{"retry", 0, nullptr},
          Case{"home", 1, "Menu"}, Case{"home", 2, "Menu"}, Case{"home", 0, "Menu"}}) {
        SCOPED_TRACE(std::string(c.button) + " in mode " + std::to_string(c.theme));
        Prefs::setInt(prefkeys::Selecttheme, c.theme);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 6);
        Loading::levelName = "Loading";
        ads.setLoaded(true);
        const int before = ads.shownCount();
        open("LevelFail");
        simulate(2.0);
        click(c.button);
        EXPECT_EQ(ads.shownCount(), before + 1);
        EXPECT_EQ(scene(), c.target ? "Loading" : "LevelFail");
        if (c.target) {
            EXPECT_EQ(Loading::levelName, c.target);
        }
        EXPECT_EQ(Prefs::getInt(prefkeys::CarrerModeCurrentLevel), 6) << "the same level again";
    }
    open("Fail");
    simulate(2.0);
    click("more");
    // Comparing the whole list also shows that no retry or home click above opened a link.
    EXPECT_EQ(opened, std::vector<std::string>{Links::settings().moreGamesUrl});
    EXPECT_TRUE(log.contains("More....."));
}

} // namespace
} // namespace mh::test
