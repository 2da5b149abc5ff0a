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

/// The headless drives again, drawn into a real window at a fixed step: meshes coming into
/// view, the minimap, the race's countdown and results panels allocate nothing once warm.
/// What the GL driver does inside a draw call is its own and not counted.
class WindowedSteadyFrameAllocationTest : public ::testing::TestWithParam<Drive> {};

TEST_P(WindowedSteadyFrameAllocationTest, TenSecondsOfDrivingInAWindowAllocateNothingOnceWarm) {
    const Drive drive = GetParam();
    std::string whyNot;
    auto window = Window::open("steady frames", {640, 360}, whyNot); // small: quicker to draw
    if (!window) GTEST_SKIP() << whyNot;
    RendererConfig rendererConfig;
    rendererConfig.dataDirectory = AssetPaths::dataDirectory();
    auto renderer = Renderer::create(rendererConfig); // fonts baked before the first frame
    ASSERT_TRUE(renderer);
    SDL_GL_SetSwapInterval(0);
    DrawCounter::install();

    Log::setEcho(false);
    Time::reset();
    Input::reset();
    Random::seed(1);
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    runtime.engine().setRenderHook(
        [&] { renderer->render(runtime.engine(), window->drawableSize()); });
    game.prepareProfile(drive.scene, drive.level);
    Autopilot::setEngaged(true);
    ASSERT_TRUE(runtime.engine().loadSceneNow(drive.scene));
    constexpr float kStep = 1.0f / 60.0f;
    auto frame = [&] {
        runtime.frame(kStep);
        window->swap();
    };
    for (int i = 0; i < 300; ++i)
        frame(); // warm-up: pools, caches, mesh buffers and shader variants fill up
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    for (int i = 0; i < 600; ++i)
        frame();
    const std::uint64_t allocations = AllocationCounter::count() - before;
    Autopilot::setEngaged(false);
    runtime.engine().setRenderHook({});
    EXPECT_EQ(runtime.engine().activeSceneName(), drive.scene) << "the drive left its scene";
    EXPECT_EQ(allocations, 0u) << allocations / 600.0 << " a frame";
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowedSteadyFrameAllocationTest,
                         ::testing::Values(Drive{"FreeMode", 1}, Drive{"CarrerMode", 3},
                                           Drive{"RaceMode", 1}));

} // namespace
} // namespace mh::test
