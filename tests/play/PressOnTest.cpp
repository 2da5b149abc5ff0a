#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Autopilot.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

bool shown(const Engine& engine, const char* name) {
    const GameObject* panel = engine.findIncludingHidden(name);
    return panel && panel->activeInHierarchy();
}

// The runs the autopilot plays press on from a career level's two help panels, as a player
// having read them would, and the level drives on without them.
TEST(PressOnTest, ACareerLevelsHelpPanelsArePressedAway) {
    Log::setEcho(false);
    Time::reset();
    Input::reset();
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    Engine& engine = runtime.engine();
    game.prepareProfile("CarrerMode", 3);
    game.skipStartup();
    ASSERT_TRUE(engine.loadSceneNow("CarrerMode"));
    runtime.frame(1.0f / 60.0f);
    ASSERT_TRUE(shown(engine, "MainHelp"));
    ASSERT_TRUE(shown(engine, "helps2"));

    game.pressOn(engine);
    runtime.frame(1.0f / 60.0f);
    EXPECT_FALSE(shown(engine, "MainHelp"));
    EXPECT_FALSE(shown(engine, "helps2"));
    EXPECT_EQ(engine.activeSceneName(), "CarrerMode");
    // Nothing else waits to be pressed: a second press changes nothing.
    game.pressOn(engine);
    runtime.frame(1.0f / 60.0f);
    EXPECT_EQ(engine.activeSceneName(), "CarrerMode");
}

} // namespace
} // namespace mh::test
