/*
 * Walks the mode and level selection screens as a player would and checks where each button leads
 * and what it stores. Stored progress decides which levels are open, so it is written before the
 * screen is loaded. Buttons grow in from nothing, so tests that click wait 1.7 s first, while
 * tests of the tweens look after a single frame. Screen changes are seen as the Loading scene plus
 * its target name.
 */
#include "FrontEndFixture.h"
#include "menus/Levelbtns.h"
#include "menus/ThemeSelectionAnim.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

class SelectionScreensTest : public FrontEndFixture {};

TEST_F(SelectionScreensTest, ModeButtonsStoreTheModeAndLeaveForTheirScreen) {
    // The store is kept between the cases, so the order matters: the last Freemode expects 2, left
    // by racemode, which shows that free mode does not touch the stored mode.
    struct Case {
        const char* button;
        const char* target;
        std::optional<int> modeAfter; // nothing: still absent
    };
    // One player's way through the modes, on a fresh store.
    for (Case c : {Case{"Freemode", "FreeMode", std::nullopt}, Case{"carrer", "LevelSelection", 1},
                   Case{"racemode", "TruckSelection", 2}, Case{"Freemode", "FreeMode", 2}}) {
        SCOPED_TRACE(c.button);
        open("ThemeSelection");
        simulate(1.7);
        click(c.button);
        EXPECT_EQ(scene(), "Loading");
        EXPECT_EQ(Loading::levelName, c.target);
        EXPECT_EQ(Prefs::hasKey(prefkeys::Selecttheme), c.modeAfter.has_value());
        if (c.modeAfter) {
            EXPECT_EQ(Prefs::getInt(prefkeys::Selecttheme), *c.modeAfter);
        }
    }
    open("ThemeSelection");
    simulate(1.7);
    click("home");
    EXPECT_EQ(Loading::levelName, "Menu");
    EXPECT_EQ(ads.shownCount(), 0);
}

TEST_F(SelectionScreensTest, ModeScreenGrowsItsButtonsInAndLinksToTheStore) {
    open("ThemeSelection");
    frames(1);
    for (auto [name, delay] :
         {std::pair{"Tittle", 0.2f}, std::pair{"carrer", 0.6f}, std::pair{"Freemode", 0.6f},
          std::pair{"racemode", 0.6f}, std::pair{"home", 0.6f}, std::pair{"more", 0.6f},
          std::pair{"Rateus", 0.6f}}) {
        SCOPED_TRACE(name);
        const TweenRunner::Track* t = track(name, TweenRunner::Property::Scale);
        ASSERT_TRUE(t);
        EXPECT_FLOAT_EQ(t->delay, delay);
        EXPECT_EQ(t->ease, Ease::Spring);
        // Seen during the delay, before any growth has begun.
        EXPECT_EQ(object(name)->transform().localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
    }
    simulate(1.7);
    click("more");
    click("Rateus");
    // The list is in click order: more first, then Rateus.
    EXPECT_EQ(opened, (std::vector<std::string>{Links::settings().moreGamesUrl,
                                                Links::settings().rateUrl}));
    EXPECT_TRUE(log.contains("More...."));
    EXPECT_TRUE(log.contains("Rate us"));
    EXPECT_EQ(scene(), "ThemeSelection");
}

TEST_F(SelectionScreensTest, LocksAndCompletedMarksFollowTheUnlockedCount) {
    struct Case {
        std::optional<int> unlocked; // nothing: absent
        int openUpTo;                // locks of levels 2 .. openUpTo hidden
    };
    // With 5 unlocked, locks 6 to 15 show and levels 1 to 4 are marked completed. A count of 16
    // means that all 15 are completed, and -3 still leaves level 1 open.
    for (Case c : {Case{std::nullopt, 1}, Case{1, 1}, Case{5, 5}, Case{16, 15}, Case{-3, 1}}) {
        SCOPED_TRACE(c.unlocked ? std::to_string(*c.unlocked) : "absent");
        store.deleteAll();
        if (c.unlocked) Prefs::setInt(prefkeys::TotalLevelsUnlocked, *c.unlocked);
        open("LevelSelection");
        frames(1);
        // An absent count reads as 1 once the screen has opened, but -3 stays as stored.
        EXPECT_EQ(Prefs::getInt(prefkeys::TotalLevelsUnlocked), c.unlocked.value_or(1));
        for (int n = 1; n <= 15; ++n) {
            SCOPED_TRACE(n);
            // Level 1 has no lock to check.
            if (n >= 2) {
                EXPECT_EQ(shown("Lock" + std::to_string(n)), n > c.openUpTo);
            }
            EXPECT_EQ(shown("Completedbg" + std::to_string(n)), n < c.unlocked.value_or(1));
        }
    }
}

TEST_F(SelectionScreensTest, AnOpenLevelAsksForTheAdvertStoresItsNumberAndGoesToTheTrucks) {
    ads.setLoaded(true);
    Prefs::setInt(prefkeys::TotalLevelsUnlocked, 5);
    open("LevelSelection");
    simulate(1.7);
    // click insists that Level6 itself takes the pointer, so the refusal comes from the button's
    // handling and not from a lock lying over it.
    click("Level6"); // locked: nothing at all
    EXPECT_EQ(scene(), "LevelSelection");
    EXPECT_EQ(ads.shownCount(), 0);
    EXPECT_FALSE(Prefs::hasKey(prefkeys::CarrerModeCurrentLevel));
    click("Level5"); // the highest open level
    EXPECT_EQ(ads.shownCount(), 1);
    EXPECT_EQ(Prefs::getInt(prefkeys::CarrerModeCurrentLevel), 5);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(Loading::levelName, "TruckSelection");

    // The click on Level5 left this screen, so it is opened again to reach its component.
    open("LevelSelection");
    frames(1);
    auto& screen = *component<Levelbtns>("LevelCanvas");
    // The handler is called directly with a number below the first level; it must log the refusal
    // and leave the stored level at 5.
    ASSERT_TRUE(screen.handlers().call(screen, "LoadLevel", 0));
    EXPECT_TRUE(log.contains("Levelbtns: a level button passes 0; levels count from 1."));
    EXPECT_EQ(Prefs::getInt(prefkeys::CarrerModeCurrentLevel), 5);
}

// Clicks Rateus before more, the reverse of the mode screen's test, so the expected links are
// reversed too.
TEST_F(SelectionScreensTest, LevelScreenAnimationsAndItsOtherButtons) {
    open("LevelSelection");
    frames(1);
    for (auto [name, delay] : {std::pair{"Tittle", 0.2f}, std::pair{"home", 0.6f},
                               std::pair{"more", 0.6f}, std::pair{"Rateus", 0.6f}}) {
        SCOPED_TRACE(name);
        const TweenRunner::Track* t = track(name, TweenRunner::Property::Scale);
        ASSERT_TRUE(t);
        EXPECT_FLOAT_EQ(t->delay, delay);
        EXPECT_TRUE(t->local);
        EXPECT_EQ(t->ease, Ease::Spring);
    }
    simulate(1.7);
    click("Rateus");
    click("more");
    EXPECT_EQ(opened, (std::vector<std::string>{Links::settings().rateUrl,
                                                Links::settings().moreGamesUrl}));
    click("home");
    EXPECT_EQ(Loading::levelName, "Menu");
    EXPECT_EQ(ads.shownCount(), 0);
}

} // namespace
} // namespace mh::test
