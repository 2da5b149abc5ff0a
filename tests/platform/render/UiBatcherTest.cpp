#include "platform/render/UiBatcher.h"

#include "platform/render/DrawCounter.h"
#include "platform/render/Window.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace mh {
namespace {

constexpr int kSide = 64;

/// Draws UI quads into a real window and reads back what they left. Needs a display.
class UiBatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to draw on";
        std::string whyNot;
        window = Window::open("Mudhaul test", {kSide, kSide}, whyNot);
        ASSERT_TRUE(window) << whyNot;
        ui = UiBatcher::create();
        ASSERT_TRUE(ui);
        DrawCounter::install();
        white = gl::makeTexture();
        const std::array<unsigned char, 4> texel{255, 255, 255, 255};
        glBindTexture(GL_TEXTURE_2D, white.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glViewport(0, 0, kSide, kSide);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    /// Flushes and returns how many draw calls that took.
    std::uint64_t flush() {
        const std::uint64_t before = DrawCounter::drawCalls();
        ui->flush({kSide, kSide}, 0);
        return DrawCounter::drawCalls() - before;
    }

    /// The colour at window pixel (x, y) counted from the top left.
    std::array<unsigned char, 4> pixel(int x, int y) {
        std::array<unsigned char, 4> rgba{};
        glReadPixels(x, kSide - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    std::unique_ptr<Window> window;
    std::optional<UiBatcher> ui;
    gl::Texture white;
};

TEST_F(UiBatcherTest, QuadsApartShareADrawWithTheirKindWhateverTheOrder) {
    // Panel, icon, panel, icon side by side: two draws, not four.
    ui->rect({0, 0}, {16, 16}, {1, 0, 0, 1});
    ui->sprite({16, 0}, {32, 16}, {0, 0}, {1, 1}, {0, 1, 0, 1}, white.get());
    ui->rect({32, 0}, {48, 16}, {1, 0, 0, 1});
    ui->sprite({48, 0}, {64, 16}, {0, 0}, {1, 1}, {0, 1, 0, 1}, white.get());
    EXPECT_EQ(flush(), 2u);
    EXPECT_EQ(pixel(40, 8)[0], 255);
    EXPECT_EQ(pixel(56, 8)[1], 255);
}

TEST_F(UiBatcherTest, AQuadOverAnotherKindIsStillDrawnOnTop) {
    // A panel, an icon on it, and a second panel over the icon: the second panel may not join
    // the first, or the icon would cover it.
    ui->rect({0, 0}, {40, 40}, {1, 0, 0, 1});
    ui->sprite({10, 10}, {30, 30}, {0, 0}, {1, 1}, {0, 1, 0, 1}, white.get());
    ui->rect({20, 20}, {60, 60}, {0, 0, 1, 1});
    EXPECT_EQ(flush(), 3u);
    const auto top = pixel(25, 25);
    EXPECT_EQ(top[2], 255);
    EXPECT_EQ(top[1], 0);
    EXPECT_EQ(pixel(15, 15)[1], 255); // the icon where only the first panel lies under it
}

TEST_F(UiBatcherTest, AnotherClipStartsABatchOfItsOwn) {
    ui->rect({0, 0}, {16, 16}, {1, 0, 0, 1});
    ui->clip(UiBatcher::Scissor{32, 0, 32, 64});
    ui->rect({0, 32}, {64, 48}, {1, 0, 0, 1}); // cut to the right half
    EXPECT_EQ(flush(), 2u);
    EXPECT_EQ(pixel(8, 40)[0], 0);
    EXPECT_EQ(pixel(40, 40)[0], 255);
}

} // namespace
} // namespace mh
