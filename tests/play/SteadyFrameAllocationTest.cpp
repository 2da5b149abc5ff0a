#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/DrawCounter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/vehicle/Autopilot.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace mh::test {
namespace {

struct Drive {
    const char* scene;
    int level;
};

void PrintTo(const Drive& d, std::ostream* out) {
    *out << d.scene << ":" << d.level;
}

/// Ten seconds of autopilot driving after five of warm-up; returns what this thread allocated in
/// the ten. `present` runs after each frame (a window's swap, or nothing).
std::uint64_t allocationsOnceWarm(Runtime& runtime, const MudhaulGame& game, const Drive& drive,
                                  const std::function<void()>& present) {
    game.prepareProfile(drive.scene, drive.level);
    Autopilot::setEngaged(true);
    EXPECT_TRUE(runtime.engine().loadSceneNow(drive.scene));
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i) { // warm-up: pools, caches and the first trigger pairs fill up
        runtime.frame(kStep);
        present();
    }
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    for (int i = 0; i < 600; ++i) {
        runtime.frame(kStep);
        present();
    }
    const std::uint64_t allocations = AllocationCounter::count() - before;
    Autopilot::setEngaged(false);
    EXPECT_EQ(runtime.engine().activeSceneName(), drive.scene) << "the drive left its scene";
    return allocations;
}

void resetRun() {
    Log::setEcho(false);
    Time::reset();
    Input::reset();
    Random::seed(1);
}

RuntimeConfig scripted() {
    RuntimeConfig config;
    config.scripted = true;
    return config;
}

/// Checkpoints, bursts and all: the frames of a warm drive allocate nothing.
class SteadyFrameAllocationTest : public ::testing::TestWithParam<Drive> {};

TEST_P(SteadyFrameAllocationTest, TenSecondsOfDrivingAllocateNothingOnceWarm) {
    resetRun();
    const MudhaulGame game;
    Runtime runtime(game, scripted());
    const std::uint64_t allocations = allocationsOnceWarm(runtime, game, GetParam(), [] {});
    EXPECT_EQ(allocations, 0u) << allocations / 600.0 << " a frame";
}

/// The same drives drawn into a real window at a fixed step: meshes coming into view, the
/// minimap, the race's countdown and results panels allocate nothing once warm. What the GL
/// driver does inside a draw call is its own and not counted.
class WindowedSteadyFrameAllocationTest : public ::testing::TestWithParam<Drive> {};

TEST_P(WindowedSteadyFrameAllocationTest, TenSecondsOfDrivingInAWindowAllocateNothingOnceWarm) {
    std::string whyNot;
    auto window = Window::open("steady frames", {640, 360}, whyNot); // small: quicker to draw
    if (!window) GTEST_SKIP() << whyNot;
    RendererConfig rendererConfig;
    rendererConfig.dataDirectory = AssetPaths::dataDirectory();
    auto renderer = Renderer::create(rendererConfig); // fonts baked before the first frame
    ASSERT_TRUE(renderer);
    SDL_GL_SetSwapInterval(0);
    DrawCounter::install();

    resetRun();
    const MudhaulGame game;
    Runtime runtime(game, scripted());
    runtime.engine().setRenderHook(
        [&] { renderer->render(runtime.engine(), window->drawableSize()); });
    const std::uint64_t allocations =
        allocationsOnceWarm(runtime, game, GetParam(), [&] { window->swap(); });
    runtime.engine().setRenderHook({});
    EXPECT_EQ(allocations, 0u) << allocations / 600.0 << " a frame";
}

const auto kDrives =
    ::testing::Values(Drive{"FreeMode", 1}, Drive{"CarrerMode", 3}, Drive{"RaceMode", 1});
INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrameAllocationTest, kDrives);
INSTANTIATE_TEST_SUITE_P(Scenes, WindowedSteadyFrameAllocationTest, kDrives);

} // namespace
} // namespace mh::test
