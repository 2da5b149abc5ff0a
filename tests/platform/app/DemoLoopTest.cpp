#include "platform/app/DemoLoop.h"

#include "app/MudhaulGame.h"
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Autopilot.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mh::test {
namespace {

constexpr float kStep = 1.0f / 30.0f;

RuntimeConfig scripted() {
    Log::setEcho(false);
    Time::reset();
    Input::reset();
    RuntimeConfig config;
    config.scripted = true;
    return config;
}

/// A scene that stood, and for how many seconds.
struct Stint {
    std::string scene;
    double seconds = 0.0;
};

/// The game booted as a window boots it, with the window's event queue (no window) for the
/// presses the demo looks for.
class DemoLoopTest : public ::testing::Test {
protected:
    DemoLoopTest() : runtime_(game_, scripted()) {}

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        runtime_.boot();
        runtime_.frame(kStep); // the start-up's first frame, after which the window starts a demo
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Autopilot::setEngaged(false);
        Time::reset();
    }

    /// Frames as the window runs them, for `seconds` at most or until `done` holds; the scenes
    /// that stood in turn.
    std::vector<Stint> play(
        DemoLoop& demo, double seconds, const std::function<bool()>& done = [] { return false; }) {
        std::vector<Stint> stints;
        for (double t = 0.0; t < seconds && !done(); t += kStep) {
            runtime_.frame(kStep);
            demo.frame(kStep);
            const std::string& scene = runtime_.engine().activeSceneName();
            if (stints.empty() || stints.back().scene != scene) stints.push_back({scene, 0.0});
            stints.back().seconds += kStep;
        }
        return stints;
    }

    /// The demo's own lines, one a turn.
    std::vector<std::string> turns() const {
        std::vector<std::string> lines;
        for (const LogLine& line : log_.lines())
            if (line.text.rfind("Demo: the autopilot plays ", 0) == 0) lines.push_back(line.text);
        return lines;
    }

    LogCapture log_;
    const MudhaulGame game_;
    Runtime runtime_;
};

std::string turnLine(const DemoEntry& entry) {
    return "Demo: the autopilot plays " + entry.scene + " level " + std::to_string(entry.level);
}

// Career level 1 is driven to its win, its results stand a moment, then a race, then free roam
// for its fixed time (it never ends by itself), then career level 2.
TEST_F(DemoLoopTest, TheGamesPlaylistPlaysACareerLevelARaceAndFreeRoamInTurn) {
    const DemoPlaylist playlist = game_.demoPlaylist();
    ASSERT_GE(playlist.entries.size(), 4u);
    DemoLoop demo(runtime_);
    demo.start();
    const std::vector<Stint> stints = play(demo, 600.0, [&] { return turns().size() == 4; });

    std::vector<std::string> expectedTurns;
    for (std::size_t i = 0; i < 4; ++i)
        expectedTurns.push_back(turnLine(playlist.entries[i]));
    EXPECT_EQ(turns(), expectedTurns);
    EXPECT_EQ(expectedTurns[0], "Demo: the autopilot plays CarrerMode level 1");
    EXPECT_EQ(expectedTurns[3], "Demo: the autopilot plays CarrerMode level 2");

    std::ostringstream seen;
    for (const Stint& s : stints)
        seen << s.scene << " " << s.seconds << "s, ";
    // The last stint, career level 2, has just begun.
    ASSERT_EQ(stints.size(), 6u) << seen.str();
    EXPECT_EQ(stints[0].scene, "CarrerMode") << seen.str();
    EXPECT_EQ(stints[1].scene, "Win") << seen.str();
    EXPECT_GE(stints[1].seconds, 3.0) << "the results stand long enough to be seen";
    EXPECT_EQ(stints[2].scene, "RaceMode") << seen.str();
    // A race is won or lost, and its results stand before free roam.
    EXPECT_TRUE(stints[3].scene == "Win" || stints[3].scene == "LevelFail") << seen.str();
    EXPECT_EQ(stints[4].scene, "FreeMode") << seen.str();
    EXPECT_NEAR(stints[4].seconds, playlist.entries[2].seconds, 2 * kStep);
    EXPECT_EQ(stints[5].scene, "CarrerMode") << seen.str();
    EXPECT_EQ(runtime_.engine().activeSceneName(), "CarrerMode");
    EXPECT_TRUE(Autopilot::engaged());
}

// Each race draws its track from the level its entry gives; the next race is on another track,
// and after the last entry the loop starts the first again, on the same track as before.
TEST_F(DemoLoopTest, EachRaceIsOnATrackOfItsOwnAndTheLoopComesBackRound) {
    DemoPlaylist races;
    races.menu = "Menu";
    for (DemoEntry entry : game_.demoPlaylist().entries)
        if (entry.scene == "RaceMode" && races.entries.size() < 3) {
            entry.seconds = 1.0f; // the track is drawn as the race opens
            races.entries.push_back(entry);
        }
    ASSERT_EQ(races.entries.size(), 3u);
    auto tracks = [&] {
        std::vector<std::string> drawn;
        for (const LogLine& line : log_.lines())
            if (line.text.rfind("Random", 0) == 0) drawn.push_back(line.text);
        return drawn;
    };
    DemoLoop demo(runtime_, races);
    demo.start();
    play(demo, 30.0, [&] { return tracks().size() == 4; });

    const std::vector<std::string> drawn = tracks();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
    EXPECT_EQ(drawn[3], drawn[0]);
    EXPECT_EQ(turns().back(), turnLine(races.entries[0]));
}

struct Press {
    const char* what;
    SDL_Event event;
    bool endsTheDemo;
};

SDL_Event event(Uint32 type, const std::function<void(SDL_Event&)>& fill = {}) {
    SDL_Event e{};
    e.type = type;
    if (fill) fill(e);
    return e;
}

// A player's press, whatever the device, opens the menu, and is taken before the game's input
// could see it (it would pause the level or press a button on the way out). The autopilot lets
// go and the demo plays no more. A held key's repeats and a moved mouse are no press.
TEST_F(DemoLoopTest, APlayersPressOpensTheMenuBeforeTheGameSeesIt) {
    const std::vector<Press> presses{
        {"a key",
         event(SDL_KEYDOWN,
               [](SDL_Event& e) {
                   e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                   e.key.state = SDL_PRESSED;
               }),
         true},
        {"a click",
         event(SDL_MOUSEBUTTONDOWN,
               [](SDL_Event& e) {
                   e.button.button = SDL_BUTTON_LEFT;
                   e.button.state = SDL_PRESSED;
               }),
         true},
        {"a touch", event(SDL_FINGERDOWN, [](SDL_Event& e) { e.tfinger.x = e.tfinger.y = 0.5f; }),
         true},
        {"a gamepad button",
         event(SDL_CONTROLLERBUTTONDOWN,
               [](SDL_Event& e) {
                   e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
                   e.cbutton.state = SDL_PRESSED;
               }),
         true},
        {"a held key's repeat",
         event(SDL_KEYDOWN,
               [](SDL_Event& e) {
                   e.key.keysym.scancode = SDL_SCANCODE_W;
                   e.key.state = SDL_PRESSED;
                   e.key.repeat = 1;
               }),
         false},
        {"the mouse moved", event(SDL_MOUSEMOTION, [](SDL_Event& e) { e.motion.xrel = 40; }),
         false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        DemoLoop demo(runtime_);
        demo.start();
        play(demo, 4.0); // the level's help has been pressed away
        ASSERT_EQ(runtime_.engine().activeSceneName(), "CarrerMode");
        SDL_Event e = press.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        play(demo, kStep);
        if (!press.endsTheDemo) {
            EXPECT_EQ(runtime_.engine().activeSceneName(), "CarrerMode");
            EXPECT_TRUE(Autopilot::engaged());
            EXPECT_TRUE(SDL_HasEvent(press.event.type)) << "kept from the window's input";
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            continue;
        }
        EXPECT_EQ(runtime_.engine().activeSceneName(), "Menu");
        EXPECT_FALSE(SDL_HasEvent(press.event.type)) << "the press reached the window's input";
        EXPECT_FALSE(Autopilot::engaged());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        play(demo, 100.0); // longer than any turn: the demo does not come back
        EXPECT_EQ(runtime_.engine().activeSceneName(), "Menu");
    }
}

// The runtime's input feed is the demo's only while the demo lives.
TEST_F(DemoLoopTest, TheRuntimeGetsItsOwnInputFeedBackWhenTheDemoGoes) {
    int fed = 0;
    runtime_.beforeFrame = [&](float) { ++fed; };
    {
        DemoLoop demo(runtime_);
        demo.start();
        play(demo, 2 * kStep);
        EXPECT_EQ(fed, 2);
    }
    runtime_.frame(kStep);
    EXPECT_EQ(fed, 3);
}

TEST(DemoOptionsTest, ADemoPlaysOnAStoreInMemoryNeverOnThePlayersSave) {
    const char* argv[] = {"mudhaul", "--demo"};
    AppOptions options;
    std::ostringstream out, err;
    ASSERT_FALSE(App::parseCommandLine(2, argv, options, out, err)) << err.str();
    EXPECT_TRUE(options.demo);
    EXPECT_TRUE(runtimeConfigFor(options).prefsPath.empty());
}

} // namespace
} // namespace mh::test
