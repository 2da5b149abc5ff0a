/*
 * Checks the screen shown after a won level: what it stores and displays, how its parts move in
 * and where its buttons lead. The tests prepare stored or static values, open the "Win" scene and
 * run frames, since the screen unlocks and credits from the store as it comes up. Then they read
 * back the store, log, labels, tween tracks and scene name. LevelFinish::CountforPopUp and
 * Loading::levelName are static and outlive a scene, so their value carries over from one opening
 * to the next.
 */
#include "menus/FrontEndFixture.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

#include <limits>
#include <optional>

namespace mh::test {
namespace {

class LevelFinishTest : public FrontEndFixture {
protected:
    std::string label(const std::string& name) const { return component<Text>(name)->text; }
};

TEST_F(LevelFinishTest, UnlocksTheNextCareerLevelAndCreditsTwiceTheLevelsCoins) {
    struct Case {
        const char* what;
        // Selects the mode: the rows use 1 for career, 2 for race and 0 for free roam. Only the
        // career rows move the unlocked level.
        int theme;
        int level;
        std::optional<int> unlocked; // nothing: the key is absent
        int levelCoins;
        int balance;
        std::optional<int> unlockedAfter;
        int balanceAfter;
        // Expected dashed log lines in order; an empty list means they are not compared, not that
        // nothing is logged.
        std::vector<std::string> lines;
    };
    // A win unlocks a level only when the newest one is beaten: level 3 of 3 gives 4, but
    // replaying 2 of 5 leaves 5. With no key stored, level 4 gives 5. The balance grows by twice
    // the level's coins in all three modes, as in 1000 + 2 * 300 = 1600.
    const std::vector<Case> cases{
        {"career 3 of 3",
         1,
         3,
         3,
         0,
         0,
         4,
         0,
         {"-------current level=3", "-------Unlocked Levels=3", "-------Unlocked Levels=4"}},
        {"replaying 2 of 5",
         1,
         2,
         5,
         100,
         0,
         5,
         200,
         {"-------current level=2", "-------Unlocked Levels=5", "-------Unlocked Levels=5"}},
        {"the last level", 1, 15, 15, 0, 0, 16, 0, {}},
        {"no progress stored", 1, 4, std::nullopt, 0, 0, 5, 0, {}},
        {"race", 2, 3, 3, 300, 1000, 3, 1600, {}},
        {"free roam", 0, 7, std::nullopt, 300, 1000, std::nullopt, 1600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.deleteAll();
        log.clear();
        Prefs::setInt(prefkeys::Selecttheme, c.theme);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, c.level);
        if (c.unlocked) Prefs::setInt(prefkeys::TotalLevelsUnlocked, *c.unlocked);
        Prefs::setInt(prefkeys::Levelcoins, c.levelCoins);
        Prefs::setInt(prefkeys::TotalMycoins, c.balance);
        open("Win");
        frames(1);
        EXPECT_EQ(Prefs::hasKey(prefkeys::TotalLevelsUnlocked), c.unlockedAfter.has_value());
        if (c.unlockedAfter) {
            EXPECT_EQ(Prefs::getInt(prefkeys::TotalLevelsUnlocked), *c.unlockedAfter);
        }
        EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), c.balanceAfter);
        EXPECT_EQ(log.contains("-------current level=" + std::to_string(c.level)), c.theme == 1);
        std::vector<std::string> logged;
        for (auto& l : log.lines())
            if (l.text.starts_with("-------")) logged.push_back(l.text);
        if (!c.lines.empty()) {
            EXPECT_EQ(logged, c.lines);
        }
        EXPECT_TRUE(log.contains("Player health"));
    }
}

TEST_F(LevelFinishTest, TheRewardLineShowsTheLevelsOwnCoinsAndTheBalanceLabelTheNewBalance) {
    Prefs::setInt(prefkeys::Selecttheme, 2);
    Prefs::setInt(prefkeys::Levelcoins, 300);
    Prefs::setInt(prefkeys::TotalMycoins, 1000);
    open("Win");
    frames(2);
    EXPECT_EQ(label("levelcoins"), "300 x2");
    EXPECT_EQ(label("totalcoins"), "1600");
    // Both fields hold the values from before the credit: TotalScore stays at 1000 although the
    // label already shows 1600.
    EXPECT_EQ(component<LevelFinish>("WinCanvas")->levelscore, 300);
    EXPECT_EQ(component<LevelFinish>("WinCanvas")->TotalScore, 1000);
    Prefs::setInt(prefkeys::TotalMycoins, 42); // the balance label reads the store every frame
    frames(1);
    EXPECT_EQ(label("totalcoins"), "42");
}

TEST_F(LevelFinishTest, ACreditPastTheLargestBalanceStopsThere) {
    // Twice the largest int plus 10 does not fit in an int, so the credit has to stop at the limit
    // and say so in the log instead of wrapping round.
    Prefs::setInt(prefkeys::Levelcoins, std::numeric_limits<int>::max());
    Prefs::setInt(prefkeys::TotalMycoins, 10);
    open("Win");
    frames(1);
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), std::numeric_limits<int>::max());
    EXPECT_TRUE(
        log.contains("The coin balance would leave the storable range; it stops at its limit."));
}

TEST_F(LevelFinishTest, EveryThirdScreenOfARunAsksForARating) {
    // The counter survives each opening of the scene and goes 1, 2, 0, 1, 2, 0, 1 over the seven
    // screens, so the pop-up appears on screens 3 and 6. The seventh round shows that counting
    // starts over after a second showing.
    for (int screen = 1; screen <= 7; ++screen) {
        SCOPED_TRACE(screen);
        log.clear();
        open("Win");
        frames(1);
        const bool third = screen % 3 == 0;
        EXPECT_EQ(shown("rateuspopup"), third);
        EXPECT_EQ(log.contains("3"), third);
        EXPECT_EQ(LevelFinish::CountforPopUp, screen % 3);
    }
}

TEST_F(LevelFinishTest, EntranceAnimationsFollowTheTable) {
    LevelFinish::CountforPopUp = 2; // this screen shows the pop-up too
    open("Win");
    frames(1);
    using P = TweenRunner::Property;
    struct Row {
        const char* object;
        P property;
        float delay;
        bool local;
    };
    for (Row r :
         {Row{"tittle", P::Position, 0.1f, true}, Row{"Nextbtn", P::Position, 0.55f, true},
          Row{"more", P::Position, 0.5f, true}, Row{"Retrybtn", P::Position, 0.1f, true},
          Row{"Homebtn", P::Position, 0.25f, true}, Row{"rateuspopup", P::Scale, 0.6f, true},
          Row{"RateYes", P::Scale, 0.7f, true}, Row{"RateNo", P::Scale, 0.7f, true}}) {
        SCOPED_TRACE(r.object);
        const TweenRunner::Track* t = track(r.object, r.property);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->ease, Ease::Spring);
        EXPECT_FLOAT_EQ(t->delay, r.delay);
        EXPECT_FLOAT_EQ(t->time, 1.0f);
        EXPECT_EQ(t->local, r.local);
        if (r.property == P::Position) {
            EXPECT_TRUE(!t->axes[0] && t->axes[1] && !t->axes[2]);
            EXPECT_FLOAT_EQ(t->from.y, -2000.0f);
            // The object must already sit at its start while its delay runs, or it would show at
            // its final place first.
            EXPECT_FLOAT_EQ(object(r.object)->transform().localPosition().y, -2000.0f);
        } else {
            EXPECT_TRUE(t->axes[0] && t->axes[1] && !t->axes[2]);
            EXPECT_EQ(object(r.object)->transform().localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
        }
    }
    // The target is read while the track is still there. The longest delay is 0.7 s and each tween
    // takes 1 s, so the last one ends at 1.7 s, within the 1.8 s simulated.
    const glm::vec3 nextHome = track("Nextbtn", P::Position)->to;
    simulate(1.8);
    EXPECT_EQ(object("Nextbtn")->transform().localPosition(), nextHome);
    EXPECT_EQ(object("RateNo")->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(component<TweenRunner>("tittle")->tweening());
}

TEST_F(LevelFinishTest, NextRetryAndHomeAskForTheAdvertThenLeaveByMode) {
    struct Case {
        const char* button;
        int theme;
        const char* target; // nullptr: the screen stays
    };
    // A row without a target still expects the advert: Next in mode 0 and Retry in mode 3 show it
    // and then stay on the screen.
    for (Case c : {Case{"Nextbtn", 1, "LevelSelection"}, Case{"Nextbtn", 2, "RaceMode"},
                   Case{"Nextbtn", 0, nullptr}, Case{"Retrybtn", 1, "CarrerMode"},
                   Case{"Retrybtn", 2, "RaceMode"}, Case{"Retrybtn", 3, nullptr},
                   Case{"Homebtn", 1, "Menu"}, Case{"Homebtn", 0, "Menu"}}) {
        SCOPED_TRACE(std::string(c.button) + " in mode " + std::to_string(c.theme));
        Prefs::setInt(prefkeys::Selecttheme, c.theme);
        // Resets the static target to a name no row expects, so that one left by the previous row
        // cannot pass for this one's.
        Loading::levelName = "Loading";
        ads.setLoaded(true);
        const int before = ads.shownCount();
        open("Win");
        simulate(1.8); // the buttons are in place
        click(c.button);
        EXPECT_EQ(ads.shownCount(), before + 1);
        if (c.target) {
            EXPECT_EQ(scene(), "Loading");
            EXPECT_EQ(Loading::levelName, c.target);
        } else {
            EXPECT_EQ(scene(), "Win");
        }
    }
}

TEST_F(LevelFinishTest, MoreGamesAndTheRatingButtons) {
    LevelFinish::CountforPopUp = 2;
    open("Win");
    simulate(1.8);
    click("more");
    EXPECT_EQ(opened, std::vector<std::string>{Links::settings().moreGamesUrl});
    EXPECT_TRUE(log.contains("More....."));
    click("RateYes");
    EXPECT_EQ(opened.back(), Links::settings().rateUrl);
    EXPECT_TRUE(log.contains("rateusYes...."));
    EXPECT_TRUE(shown("rateuspopup")) << "only No closes the pop-up";
    click("RateNo");
    EXPECT_TRUE(log.contains("rateusNo...."));
    EXPECT_FALSE(shown("rateuspopup"));
    EXPECT_EQ(scene(), "Win");
}

} // namespace
} // namespace mh::test
