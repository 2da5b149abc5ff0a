// The sprite PNGs the game reads are drawn ahead of time from the SVG sources in tools/sprites/svg
// (tools/sprites/make_sprites.py). Drawn again here with rsvg-convert, each source must give its
// checked-in picture, give or take the edge shading another rasteriser version may choose.

#include "platform/render/RgbaImage.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() {
    const char* source = std::getenv("MUDHAUL_SOURCE_DIR");
    return fs::path(source ? source : ".");
}

bool haveRasterizer() {
    return std::system("command -v rsvg-convert > /dev/null 2>&1") == 0;
}

std::optional<mh::RgbaImage> rasterize(const fs::path& svg, const fs::path& png) {
    const std::string command = "rsvg-convert --format=png --output '" + png.string() + "' '" +
                                svg.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return mh::RgbaImage::read(png);
}

/// Share of pixels whose premultiplied colour or alpha differs by more than a rasteriser's
/// anti-aliasing would move it; 1 when the sizes differ.
double differingShare(const mh::RgbaImage& a, const mh::RgbaImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return 1.0;
    auto premultiplied = [](const std::vector<unsigned char>& p, std::size_t i, std::size_t k) {
        return k == 3 ? int(p[i + 3]) : int(p[i + k]) * int(p[i + 3]) / 255;
    };
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            if (std::abs(premultiplied(a.pixels, i, k) - premultiplied(b.pixels, i, k)) > 24) {
                ++differing;
                break;
            }
    return double(differing) / double(a.pixels.size() / 4);
}

constexpr double kAllowedShare = 0.01;

class SpriteSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveRasterizer()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
        dir = fs::temp_directory_path() / ("mudhaul-sprite-sources-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SpriteSourcesTest, EverySourceGivesItsCheckedInPicture) {
    const fs::path sources = sourceRoot() / "tools" / "sprites" / "svg";
    const fs::path sprites = sourceRoot() / "data" / "sprites";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        auto drawn = rasterize(entry.path(), dir / (name + ".png"));
        ASSERT_TRUE(drawn) << "rsvg-convert cannot draw " << entry.path();
        auto shipped = mh::RgbaImage::read(sprites / (name + ".png"));
        ASSERT_TRUE(shipped) << "no readable data/sprites/" << name << ".png";
        EXPECT_LE(differingShare(*drawn, *shipped), kAllowedShare)
            << "data/sprites/" << name << ".png is stale: run tools/sprites/make_sprites.py";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no sources in " << sources;
}

// Two chests that differ only in their paint: the comparison must tell them apart, or a stale
// picture would pass it.
TEST_F(SpriteSourcesTest, APictureOfAnotherSourceIsCaught) {
    const fs::path sources = sourceRoot() / "tools" / "sprites" / "svg";
    auto drawn = rasterize(sources / "chest_day6.svg", dir / "chest_day6.png");
    auto other = mh::RgbaImage::read(sourceRoot() / "data" / "sprites" / "chest_day7.png");
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(other);
    EXPECT_GT(differingShare(*drawn, *other), kAllowedShare);
    mh::RgbaImage smaller{1, 1, {0, 0, 0, 0}};
    EXPECT_EQ(differingShare(*drawn, smaller), 1.0);
}

} // namespace
