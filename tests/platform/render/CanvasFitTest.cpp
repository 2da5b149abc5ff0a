/*
 * Checks the mapping between a 1920 by 1080 canvas, whose y runs up, and window pixels, whose y
 * runs down. The fit takes one scale for both axes and splits the space left over evenly between
 * opposite sides. Points are sent to the window and back to show that the two directions undo each
 * other.
 */
#include "platform/render/CanvasFit.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

// For a 1080 by 1080 window the factors are 0.5625 and 1. The smaller wins, the canvas becomes
// 607.5 high, and (1080 - 607.5) / 2 = 236.25 is left above and below.
struct FitCase {
    glm::vec2 window;
    float scale;
    glm::vec2 offset;
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitTest, ScalesByTheSmallerFactorAndCentres) {
    const FitCase& c = GetParam();
    CanvasFit fit = CanvasFit::fit(c.window);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
    // At scale zero all points fall together, so there is no way back to test.
    if (fit.scale == 0.0f) return;
    // The canvas's corners land on the fitted area, y flipped; and come back.
    glm::vec2 topLeft = fit.toWindow({0.0f, 1080.0f});
    glm::vec2 bottomRight = fit.toWindow({1920.0f, 0.0f});
    EXPECT_FLOAT_EQ(topLeft.x, c.offset.x);
    EXPECT_FLOAT_EQ(topLeft.y, c.offset.y);
    EXPECT_FLOAT_EQ(bottomRight.x, c.window.x - c.offset.x);
    EXPECT_FLOAT_EQ(bottomRight.y, c.window.y - c.offset.y);
    glm::vec2 back = fit.toCanvas(fit.toWindow({700.0f, 300.0f}));
    EXPECT_NEAR(back.x, 700.0f, 1e-3f);
    EXPECT_NEAR(back.y, 300.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, CanvasFitTest,
    ::testing::Values(FitCase{{1920, 1080}, 1.0f, {0, 0}},          // the reference itself
                      FitCase{{1280, 720}, 2.0f / 3.0f, {0, 0}},    // same aspect, smaller
                      FitCase{{3840, 2160}, 2.0f, {0, 0}},          // same aspect, larger
                      FitCase{{2560, 1080}, 1.0f, {320, 0}},        // wider: bars left and right
                      FitCase{{1080, 1080}, 0.5625f, {0, 236.25f}}, // taller: bars above and below
                      FitCase{{0, 0}, 0.0f, {0, 0}}));              // minimised window

TEST(CanvasFitPixels, FlipsWindowPixelsOnly) {
    CanvasFit fit = CanvasFit::pixels(600.0f);
    EXPECT_EQ(fit.toWindow({10.0f, 600.0f}), glm::vec2(10.0f, 0.0f));
    EXPECT_EQ(fit.toWindow({10.0f, 0.0f}), glm::vec2(10.0f, 600.0f));
}

TEST(CanvasFitPixels, AnEmptyWindowMapsEverythingToTheOrigin) {
    // The width gives a factor of 0 / 1920 = 0, which must not end in a division by zero.
    CanvasFit fit = CanvasFit::fit({0.0f, 720.0f});
    EXPECT_EQ(fit.toCanvas({100.0f, 100.0f}), glm::vec2(0.0f));
}

} // namespace
} // namespace mh
