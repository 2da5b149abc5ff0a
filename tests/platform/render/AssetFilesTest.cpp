/*
 * Checks how picture files are named, found, written and read back. A plain name is turned into a
 * path under the sprites folder, and RgbaImage carries pixels to and from PNG as four bytes each,
 * row after row. The file tests work in a scratch folder that is made before each test and removed
 * after it.
 */
#include "platform/render/AssetPaths.h"
#include "platform/render/RgbaImage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(AssetPaths, OnlyPlainNamesAreUsedAsFileNames) {
    // Spaces, dashes, underscores and inner dots are fine. Refused are the empty name, a leading
    // dot, either kind of slash, a colon and a line break.
    for (const char* ok : {"coin", "Button_play-2", "bg 01", "truck.red"})
        EXPECT_TRUE(AssetPaths::isSafeName(ok)) << ok;
    for (const char* bad : {"", "../secret", "a/b", "a\\b", ".hidden", "..", "c:x", "name\n"})
        EXPECT_FALSE(AssetPaths::isSafeName(bad)) << bad;
}

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not find each other's
        // files.
        dir =
            std::filesystem::temp_directory_path() /
            ("mudhaul-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "sprites");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(AssetFilesTest, SpritesAreFoundByNameInTheSpritesFolder) {
    RgbaImage img{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    ASSERT_TRUE(img.writePng(dir / "sprites" / "coin.png"));
    EXPECT_EQ(AssetPaths::spriteFile(dir, "coin"), dir / "sprites" / "coin.png");
    EXPECT_FALSE(AssetPaths::spriteFile(dir, "missing"));
    // This path would lead back to the coin.png that was just written, so it is the name that is
    // refused and not a missing file.
    EXPECT_FALSE(AssetPaths::spriteFile(dir, "../sprites/coin"));
    EXPECT_FALSE(AssetPaths::spriteFile({}, "coin"));
}

TEST_F(AssetFilesTest, PngRoundTripsAndRowsFlip) {
    RgbaImage img{2, 3, {}};
    // Fills 24 bytes with 0, 10, 20 up to 230. All differ and fit in a byte, so any swapped
    // channel, pixel or row shows.
    for (int i = 0; i < 2 * 3 * 4; ++i)
        img.pixels.push_back(static_cast<unsigned char>(i * 10));
    ASSERT_TRUE(img.writePng(dir / "shot.png"));
    auto back = RgbaImage::read(dir / "shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, img.pixels);

    RgbaImage flipped = img;
    // A row is 2 * 4 = 8 bytes. Bytes 16 to 23 move to the front, and with three rows the middle
    // one stays in place.
    flipped.flipRows();
    EXPECT_TRUE(
        std::equal(flipped.pixels.begin(), flipped.pixels.begin() + 8, img.pixels.begin() + 16));
    EXPECT_TRUE(std::equal(flipped.pixels.begin() + 8, flipped.pixels.begin() + 16,
                           img.pixels.begin() + 8));
    flipped.flipRows();
    EXPECT_EQ(flipped.pixels, img.pixels);
}

TEST_F(AssetFilesTest, UnreadableFilesAreRefused) {
    std::ofstream(dir / "sprites" / "broken.png") << "not a picture";
    EXPECT_FALSE(RgbaImage::read(dir / "sprites" / "broken.png"));
    EXPECT_FALSE(RgbaImage::read(dir / "nothing.png"));
    // A picture larger than any the game draws is refused before it is unpacked.
    const int side = RgbaImage::kMaxSide;
    ASSERT_TRUE(
        (RgbaImage{side + 1, 1, std::vector<std::uint8_t>(std::size_t(side + 1) * 4)}.writePng(
            dir / "huge.png")));
    EXPECT_FALSE(RgbaImage::read(dir / "huge.png"));
    ASSERT_TRUE((RgbaImage{side, 1, std::vector<std::uint8_t>(std::size_t(side) * 4)}.writePng(
        dir / "largest.png")));
    EXPECT_TRUE(RgbaImage::read(dir / "largest.png"));
    // Two by two pixels need 16 bytes and only 3 are given.
    EXPECT_FALSE(
        (RgbaImage{2, 2, {1, 2, 3}}.writePng(dir / "short.png"))); // fewer pixels than its size
    EXPECT_FALSE((RgbaImage{1, 1, {1, 2, 3, 4}}.writePng(dir / "no-such-folder" / "x.png")));
}

} // namespace
} // namespace mh
