/*
 * Checks how saved graphics settings and command-line options combine into the display used for
 * one run. Each case passes the same saved settings with different options to displayForRun and
 * compares the returned copy, so one row shows the effect of one choice.
 */
#include "platform/app/RunDisplay.h"

#include "platform/app/AppOptions.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(RunDisplay, TheSavedDisplayOpensUnlessTheCommandLineSaysOtherwiseForThisRun) {
    GraphicsSettings saved;
    saved.resolution = {1920, 1080};
    saved.fullscreen = true;
    saved.vsync = false;
    struct Case {
        const char* what;
        AppOptions options;
        glm::ivec2 resolution;
        bool fullscreen;
    };
    // An option left unset differs from one set to false: the untouched options keep the saved
    // fullscreen, while windowed turns it off. A screenshot run replaces both saved size and saved
    // fullscreen, unless fullscreen is asked for as well.
    AppOptions sized, windowed, shot, shotFull;
    sized.windowSize = glm::ivec2(2340, 1080);
    windowed.fullscreen = false;
    shot.screenshot = "x.png";
    shotFull.screenshot = "x.png";
    shotFull.fullscreen = true;
    const Case cases[] = {
        {"as saved", AppOptions{}, {1920, 1080}, true},
        {"--size", sized, {2340, 1080}, true},
        {"--windowed", windowed, {1920, 1080}, false},
        {"a screenshot", shot, kScreenshotWindowSize, false},
        {"a screenshot --fullscreen", shotFull, kScreenshotWindowSize, true},
    };
    for (const Case& c : cases) {
        const GraphicsSettings run = displayForRun(saved, c.options);
        EXPECT_EQ(run.resolution, c.resolution) << c.what;
        EXPECT_EQ(run.fullscreen, c.fullscreen) << c.what;
        EXPECT_FALSE(run.vsync) << c.what; // no flag touches it
    }
}

} // namespace
} // namespace mh
