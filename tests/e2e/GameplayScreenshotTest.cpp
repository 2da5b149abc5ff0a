// Each gameplay scene, drawn by the built game in a real window, shows its world: not a blank
// picture, and not only sky.

#include "platform/render/RgbaImage.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// This test program lies in a folder beside src, so two steps up from its own path lead to the
// build folder. /proc/self/exe gives that path whatever the working directory is.
fs::path gameBinary() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "mudhaul";
}

// Rows follow each other with 4 bytes a pixel; alpha is dropped. In a picture 320 wide, (5, 2)
// starts at byte (2 * 320 + 5) * 4 = 2580.
glm::ivec3 pixel(const mh::RgbaImage& img, int x, int y) {
    const unsigned char* p =
        &img.pixels[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

class GameplayScreenshotTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameplayScreenshotTest, ShowsGroundUnderTheSky) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display to draw on";
    const fs::path dir = fs::temp_directory_path() / ("mudhaul-shot-" + std::string(GetParam()));
    // Cleared first, so a picture left by an earlier run can't pass for a new one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    const std::string command = "'" + gameBinary().string() + "' --scene " + GetParam() +
                                " --frames 6 --size 320x180 --no-sound --prefs '" +
                                (dir / "prefs.sqlite").string() + "' --screenshot '" +
                                shot.string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // A game killed by a signal has no exit code, so both parts are checked.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    auto img = mh::RgbaImage::read(shot);
    ASSERT_TRUE(img);

    std::set<int> colours;
    for (int y = 0; y < img->height; y += 2)
        for (int x = 0; x < img->width; x += 2) {
            glm::ivec3 c = pixel(*img, x, y);
            // Keeps 5 bits of each channel, so faint shading doesn't count as new colours: (255,
            // 128, 7) becomes 31, 16, 0.
            colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
        }
    EXPECT_GT(colours.size(), 60u) << "a blank picture";

    // The sky along the top row; the lower half of the picture must mostly be something else.
    glm::ivec3 sky = pixel(*img, img->width / 2, 1);
    int skyLike = 0, total = 0;
    for (int y = img->height / 2; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x, ++total) {
            glm::ivec3 d = glm::abs(pixel(*img, x, y) - sky);
            // Allows for a sky gradient: a difference of 10 in each channel sums to 30 and still
            // counts as sky.
            if (d.r + d.g + d.b < 40) ++skyLike;
        }
    EXPECT_LT(skyLike, total / 5) << "the lower half is sky";
    // Not reached when an ASSERT fails, so the log stays behind for a look.
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameplayScreenshotTest,
                         ::testing::Values("CarrerMode", "RaceMode", "FreeMode", "MainLevel"));

} // namespace
