// Draws the pictures the README shows, from this build, when MUDHAUL_README_SHOTS names a
// folder; tools/readme-screenshots.sh runs it under Xvfb. Without the variable it draws nothing.
// MUDHAUL_README_SIZE (WIDTHxHEIGHT, default 1280x720) draws them for another window, the
// screens laid out for it as a player's window lays them out.
#include "app/MudhaulGame.h"
#include "menus/FrontEndFixture.h"
#include "platform/app/OptionChecks.h"
#include "platform/core/Random.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasSize.h"
#include "platform/vehicle/Autopilot.h"
#include "play/TimeManager.h"
#include "rewards/RewardSettings.h"
#include "state/PrefKeys.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ReadmeScreenshots : public FrontEndFixture {
protected:
    void SetUp() override {
        const char* dir = std::getenv("MUDHAUL_README_SHOTS");
        if (!dir || !*dir) GTEST_SKIP() << "set MUDHAUL_README_SHOTS to a folder to draw into";
        folder = dir;
        glm::ivec2 size{1280, 720};
        if (const char* asked = std::getenv("MUDHAUL_README_SIZE"))
            if (auto parsed = parseWindowSize(asked)) size = {parsed->first, parsed->second};
        std::string whyNot;
        window = Window::open("README", size, whyNot, true);
        if (!window) GTEST_SKIP() << whyNot;
        CanvasSize::follow(glm::vec2(window->size()));
        RendererConfig config;
        config.dataDirectory = AssetPaths::dataDirectory();
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        CanvasSize::reset();
        renderer.reset();
        window.reset();
    }

    void shoot(const std::string& name) {
        renderer->render(*engine, window->drawableSize());
        RgbaImage shot = Renderer::capture(window->drawableSize());
        ASSERT_TRUE(shot.writePng(folder / (name + ".png"))) << name;
        window->swap();
    }

    std::filesystem::path folder;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(ReadmeScreenshots, TheScreensAPlayerMeets) {
    // The device's clock, so the rewards show as they do once the time is known.
    RewardSettings::current().useDeviceClock = true;
    Prefs::setInt(prefkeys::TotalMycoins, 2350);
    open("Menu");
    simulate(3.0);
    shoot("menu");

    click("reward");
    simulate(3.0);
    shoot("rewards");
    click("buttonCloseWindow");

    open("TruckSelection");
    simulate(2.0);
    click("NextClick");
    click("NextClick");
    simulate(1.0);
    shoot("shop");

    // A level with its HUD, its help panels read and closed, the gas held down.
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 2);
    open("CarrerMode");
    simulate(1.0);
    shoot("level-help");
    click("Helpbtn");
    click("Close");
    Input::holdAxis("Vertical", 1.0f);
    simulate(5.0);
    shoot("level");
    Input::holdAxis("Vertical", 0.0f);

    TimeManager::guiTime = 0.01f;
    frames(2);
    shoot("time-up");

    Prefs::setInt(prefkeys::Selecttheme, 1);
    Prefs::setInt(prefkeys::Levelcoins, 300);
    open("Win");
    simulate(3.0);
    shoot("results");
}

// The places the README shows: career levels, races and free roam, each a few seconds into
// the autopilot's drive, past its help panels and the race's countdown.
TEST_F(ReadmeScreenshots, ThePlacesToDrive) {
    struct Place {
        const char* picture;
        const char* scene;
        int level;
        std::uint32_t seed; // the race's track and opponent
        float seconds;
    };
    const Place places[] = {
        {"career-03", "CarrerMode", 3, 5, 40},  {"career-05", "CarrerMode", 5, 5, 30},
        {"career-08", "CarrerMode", 8, 5, 60},  {"career-10", "CarrerMode", 10, 5, 45},
        {"career-14", "CarrerMode", 14, 5, 90}, {"career-15", "CarrerMode", 15, 5, 60},
        {"race-a", "RaceMode", 1, 3, 12},       {"race-b", "RaceMode", 1, 8, 20},
        {"free", "FreeMode", 1, 5, 25},
    };
    const MudhaulGame game;
    Autopilot::setEngaged(true);
    Prefs::setInt(prefkeys::Helpfirsrtime, 2); // no first-race help: the countdown runs
    for (const Place& place : places) {
        SCOPED_TRACE(place.picture);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, place.level);
        Prefs::setInt(prefkeys::Selecttheme, std::string(place.scene) == "RaceMode" ? 2 : 1);
        Random::seed(place.seed);
        open(place.scene);
        simulate(0.5);
        game.pressOn(*engine);
        simulate(place.seconds);
        shoot(place.picture);
    }
    Autopilot::setEngaged(false);
}

} // namespace
} // namespace mh::test
