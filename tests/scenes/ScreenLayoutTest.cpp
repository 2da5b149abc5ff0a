#include "menus/FrontEndFixture.h"
#include "menus/SettingsScreen.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasSize.h"
#include "play/TimeManager.h"
#include "results/LevelFinish.h"
#include "scenes/ScreenAudit.h"
#include "state/PrefKeys.h"

#include <functional>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ScreenLayoutTest : public FrontEndFixture {
protected:
    /// Every window size a player may bring, from an old 4:3 monitor to a 19.5:9 phone.
    static constexpr glm::vec2 kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}};

    /// Resizes the window live through every size, as the window run lays the screen out, and
    /// looks after a frame at each.
    void expectFits(const std::string& what) {
        for (glm::vec2 size : kSizes) {
            SCOPED_TRACE(what + " at " + std::to_string(int(size.x)) + "x" +
                         std::to_string(int(size.y)));
            CanvasSize::follow(size);
            frames(1);
            for (const std::string& fault : audit.faults(size))
                ADD_FAILURE() << fault;
        }
        CanvasSize::reset();
    }

    void settingsTab(int tab) {
        component<SettingsScreen>("SettingsCanvas")->Tab(tab);
        frames(1);
    }

    ScreenAudit audit;
};

TEST_F(ScreenLayoutTest, EveryScreenFitsEveryWindow) {
    struct State {
        const char* name;
        const char* scene;
        std::function<void()> then; // what the player did on it, if anything
        double settle = 4.0;        // entrance animations done
    };
    auto press = [this](const char* button) {
        return [this, button] {
            click(button);
            simulate(2.0);
        };
    };
    const State states[] = {
        {"menu", "Menu", nullptr},
        {"rewards panel", "Menu", press("reward")},
        {"quit question", "Menu", press("Quitbtn")},
        {"modes", "ThemeSelection", nullptr},
        {"levels, first run", "LevelSelection", nullptr},
        {"shop, owned truck", "TruckSelection", nullptr},
        {"shop, video truck", "TruckSelection", press("NextClick")},
        {"shop, truck for sale", "TruckSelection",
         [this] {
             click("NextClick");
             click("NextClick");
             click("CostBtn"); // without the coins: the "not enough" panel shows
             simulate(0.2);
         }},
        {"loader", "Loading", nullptr, 1.0}, // before it opens its target
        {"career level with help", "CarrerMode", nullptr},
        {"time up", "CarrerMode",
         [this] {
             TimeManager::guiTime = 0.01f;
             frames(2);
         }},
        {"paused", "CarrerMode", press("Pause")},
        {"race countdown", "RaceMode", nullptr},
        {"free roam", "FreeMode", nullptr},
        {"main level", "MainLevel", nullptr},
        {"level complete", "Win", nullptr},
        {"level failed", "LevelFail", nullptr},
        {"out of health", "Fail", nullptr},
        {"settings, sound", "Settings", nullptr},
        {"settings, display", "Settings", [this] { settingsTab(1); }},
        {"settings, controls waiting for a key", "Settings",
         [this] {
             settingsTab(2);
             component<SettingsScreen>("SettingsCanvas")->RebindKey("throttle");
             frames(1);
         }},
        {"settings, camera", "Settings", [this] { settingsTab(3); }},
    };
    for (const State& s : states) {
        Time::setTimeScale(1.0f); // as the pause menu's own ways out leave it
        store.deleteAll();
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 1);
        Loading::levelName = "Menu";
        open(s.scene);
        simulate(s.settle);
        ASSERT_EQ(scene(), s.scene) << s.name;
        if (s.then) s.then();
        expectFits(s.name);
    }
}

TEST_F(ScreenLayoutTest, TheRatingQuestionFitsOverTheResults) {
    LevelFinish::CountforPopUp = 2;
    open("Win");
    simulate(4.0);
    ASSERT_TRUE(shown("rateuspopup"));
    expectFits("level complete with the rating question");
}

TEST_F(ScreenLayoutTest, TimeUpAndPauseLieAboveTheHelpPanels) {
    // Level 1 opens with its help panel; a keyboard player may never close it.
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 1);
    open("CarrerMode");
    simulate(2.0);
    TimeManager::guiTime = 0.01f;
    frames(2);
    ASSERT_TRUE(shown("levelfail"));
    click("ContinueBtn"); // fails when anything covers it
    EXPECT_FALSE(shown("levelfail"));
    click("Pause");
    click("Resume");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

} // namespace
} // namespace mh::test
