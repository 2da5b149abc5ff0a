#include "app/MudhaulGame.h"
#include "menus/FrontEndFixture.h"
#include "menus/SettingsScreen.h"
#include "platform/core/Time.h"
#include "platform/input/LastInputDevice.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/MinimapRenderer.h"
#include "platform/ui/CanvasSize.h"
#include "platform/vehicle/Autopilot.h"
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
    /// Every window shape a player may bring: old 4:3 and 5:4 monitors, 16:9, a 19.5:9 phone
    /// and a 21:9 monitor.
    static constexpr glm::vec2 kSizes[] = {{1024, 768},  {1280, 1024}, {1280, 720},
                                           {1920, 1080}, {2340, 1080}, {2560, 1080}};

    static std::string named(glm::vec2 size) {
        return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
    }

    /// Resizes the window live through every size, as the window run lays the screen out, and
    /// looks after `seconds` (at least a frame) at each.
    void expectFits(const std::string& what, double seconds = 0.0) {
        for (glm::vec2 size : kSizes) {
            SCOPED_TRACE(what + " at " + named(size));
            CanvasSize::follow(size);
            frames(1);
            simulate(seconds);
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
        int level = 1;              // the career level played
        // Touch draws the on-screen pads, the fullest driving screen.
        InputDevice device = InputDevice::Touch;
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
        {"career level with both its help panels", "CarrerMode", nullptr, 4.0, 2},
        {"career level by keys", "CarrerMode", nullptr, 4.0, 2, InputDevice::Keyboard},
        {"career level by gamepad", "CarrerMode", nullptr, 4.0, 2, InputDevice::Gamepad},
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
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, s.level);
        Loading::levelName = "Menu";
        LastInputDevice::use(s.device);
        open(s.scene);
        simulate(s.settle);
        ASSERT_EQ(scene(), s.scene) << s.name;
        if (s.then) s.then();
        expectFits(s.name);
    }
}

// Each level's brief is its own text: every one fits its panel (the layout scales as one, so
// one window size tells).
TEST_F(ScreenLayoutTest, EveryCareerLevelsHelpPanelsFit) {
    for (int level = 1; level <= 15; ++level) {
        SCOPED_TRACE("career level " + std::to_string(level));
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, level);
        open("CarrerMode");
        frames(2);
        for (const std::string& fault : audit.faults({1920, 1080}))
            ADD_FAILURE() << fault;
    }
}

TEST_F(ScreenLayoutTest, ADrivingScreenResizedAsTheTruckDrivesStillFits) {
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 2);
    LastInputDevice::use(InputDevice::Touch);
    open("CarrerMode");
    simulate(0.5);
    MudhaulGame().pressOn(*engine); // its help panels read
    Autopilot::setEngaged(true);
    simulate(2.0);
    GameObject* truck = engine->findWithTag("Vehicle");
    ASSERT_TRUE(truck);
    const glm::vec3 from = truck->transform().position();
    expectFits("career level 2 on the move", 0.5);
    Autopilot::setEngaged(false);
    EXPECT_GT(glm::distance(from, truck->transform().position()), 5.0f) << "it drove on";
}

// Each piece of the driving screen at its edge or corner of the window, whatever its shape.
TEST_F(ScreenLayoutTest, TheDrivingScreenHoldsToTheWindowsEdgesAndCorners) {
    enum Where { TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight };
    struct Piece {
        const char* name;
        Where where;
    };
    const Piece pieces[] = {
        {"Targets", TopLeft},    {"Timer", Top},         {"Coins", TopRight},
        {"Pausemenu", TopRight}, {"Left", BottomLeft},   {"Right", BottomLeft},
        {"Speedometer", Bottom}, {"Brake", BottomRight}, {"Accelerate", BottomRight},
    };
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 2);
    LastInputDevice::use(InputDevice::Touch);
    open("CarrerMode");
    simulate(1.0);
    for (glm::vec2 size : kSizes) {
        SCOPED_TRACE(named(size));
        CanvasSize::follow(size);
        frames(1);
        const CanvasFit fit = CanvasFit::fit(size);
        // A piece stands within this much of its top or bottom edge, a corner piece in the third
        // of the width at its side (beside its neighbour: two pads abreast, the coins by the
        // pause button); an edge piece is centred.
        const float margin = 0.1f * size.y;
        const float side = size.x / 3.0f;
        auto check = [&](const std::string& what, glm::vec2 min, glm::vec2 max, Where where) {
            // Window pixels, y down.
            const float left = min.x, right = size.x - max.x, top = min.y, bottom = size.y - max.y;
            const float off = std::abs((min.x + max.x) * 0.5f - size.x * 0.5f);
            const bool upper = where <= TopRight;
            EXPECT_LT(upper ? top : bottom, margin) << what << " is far from its edge";
            EXPECT_GE(std::min({left, right, top, bottom}), 0.0f) << what << " leaves the window";
            if (where == Top || where == Bottom)
                EXPECT_LT(off, 0.01f * size.x) << what << " is not centred";
            else if (where == TopLeft || where == BottomLeft)
                EXPECT_LT(max.x, side) << what << " is far from the left";
            else
                EXPECT_GT(min.x, size.x - side) << what << " is far from the right";
        };
        for (const Piece& p : pieces) {
            GameObject* go = object(p.name);
            ASSERT_TRUE(go && go->activeInHierarchy()) << p.name;
            const UiRect r = go->getComponent<RectTransform>()->canvasRect();
            check(p.name, fit.toWindow({r.min.x, r.max.y}), fit.toWindow({r.max.x, r.min.y}),
                  p.where);
        }
        // The minimap hangs below the top row, at the left edge.
        const glm::vec2 centre = fit.toWindow(MinimapRenderer::kCentre);
        const float radius = MinimapRenderer::kRadius * fit.scale;
        EXPECT_LT(centre.x + radius, side) << "the minimap is far from the left";
        EXPECT_LT(centre.y, 0.5f * size.y) << "the minimap is not in the upper half";
    }
    CanvasSize::reset();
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
