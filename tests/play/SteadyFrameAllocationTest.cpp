#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Autopilot.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

struct Drive {
    const char* scene;
    int level;
};

void PrintTo(const Drive& d, std::ostream* out) {
    *out << d.scene << ":" << d.level;
}

/// Ten seconds of autopilot driving, after five of warm-up: the frames in between allocate
/// nothing, checkpoints, bursts and all.
class SteadyFrameAllocationTest : public ::testing::TestWithParam<Drive> {};

TEST_P(SteadyFrameAllocationTest, TenSecondsOfDrivingAllocateNothingOnceWarm) {
    const Drive drive = GetParam();
    Log::setEcho(false);
    Time::reset();
    Input::reset();
    Random::seed(1);
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    game.prepareProfile(drive.scene, drive.level);
    Autopilot::setEngaged(true);
    ASSERT_TRUE(runtime.engine().loadSceneNow(drive.scene));
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i)
        runtime.frame(kStep); // warm-up: pools, caches and the first trigger pairs fill up
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    for (int i = 0; i < 600; ++i)
        runtime.frame(kStep);
    const std::uint64_t allocations = AllocationCounter::count() - before;
    Autopilot::setEngaged(false);
    EXPECT_EQ(runtime.engine().activeSceneName(), drive.scene) << "the drive left its scene";
    EXPECT_EQ(allocations, 0u) << allocations / 600.0 << " a frame";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrameAllocationTest,
                         ::testing::Values(Drive{"FreeMode", 1}, Drive{"CarrerMode", 3},
                                           Drive{"RaceMode", 1}));

} // namespace
} // namespace mh::test
