#include "platform/render/DisplaySettingsSync.h"

#include "platform/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace mh {
namespace {

/// The window system applies a new size when it gets round to it.
bool settlesAt(const Window& window, glm::ivec2 size) {
    for (int i = 0; i < 50 && window.size() != size; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    return window.size() == size;
}

TEST(DisplaySettingsSync, TheFirstCallPutsTheSavedDisplayOnTheWindowThenOnlyChanges) {
    std::string whyNot;
    auto window = Window::open("display", {640, 360}, whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    const bool canSwitchVsync = window->vsync(); // a driver that never waits cannot switch it on

    GraphicsSettings saved;
    saved.resolution = {800, 600};
    saved.vsync = false;
    DisplaySettingsSync sync;
    sync.apply(*window, saved); // the launch
    EXPECT_TRUE(settlesAt(*window, {800, 600}));
    EXPECT_FALSE(window->vsync());

    // The player resizes the window by hand: a frame with unchanged settings leaves it be.
    SDL_SetWindowSize(window->handle(), 700, 500);
    ASSERT_TRUE(settlesAt(*window, {700, 500}));
    sync.apply(*window, saved);
    EXPECT_TRUE(settlesAt(*window, {700, 500}));

    // Changed on the settings screen: applied at once.
    GraphicsSettings changed = saved;
    changed.resolution = {1024, 768};
    changed.vsync = true;
    sync.apply(*window, changed);
    EXPECT_TRUE(settlesAt(*window, {1024, 768}));
    if (canSwitchVsync) {
        EXPECT_TRUE(window->vsync());
    }
}

} // namespace
} // namespace mh
