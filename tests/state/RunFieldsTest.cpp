#include "play/LevelTargetmanager.h"
#include "play/TimeManager.h"
#include "play/playerHealthbar.h"
#include "results/LevelFinish.h"
#include "state/Loading.h"
#include "support/app/ScriptSession.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(RunFieldsTest, ANewRunInTheSameProcessStartsFromFreshFields) {
    // What an earlier run left behind: a loader target, counters, a timer, a wrecked truck.
    Loading::levelName = "RaceMode";
    LevelFinish::CountforPopUp = 3;
    LevelTargetmanager::TargetsFinished = 6;
    TimeManager::guiTime = 42.0f;
    TimeManager::restSeconds = 17.5f;
    TimeManager::roundedRestSeconds = 18;
    TimeManager::text = "00:18";
    playerHealthbar::Health = -5.0f;

    auto r = runScript(""); // a runtime comes up and goes, running nothing
    EXPECT_EQ(r.failed, 0) << r.output;

    EXPECT_EQ(Loading::levelName, "Loading");
    EXPECT_EQ(LevelFinish::CountforPopUp, 0);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
    EXPECT_EQ(TimeManager::guiTime, 0.0f);
    EXPECT_EQ(TimeManager::restSeconds, 0.0f);
    EXPECT_EQ(TimeManager::roundedRestSeconds, 0);
    EXPECT_EQ(TimeManager::text, "");
    EXPECT_EQ(playerHealthbar::Health, 100.0f);
}

} // namespace
} // namespace mh::test
