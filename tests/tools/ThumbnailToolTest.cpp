// The truck picture tool, run on the shipped data: a picture for every truck, the truck in the
// middle of it and nothing behind it; and a clear refusal when it has nothing to draw from.

#include "platform/core/Log.h"
#include "platform/render/RgbaImage.h"
#include "platform/vehicle/TruckCatalog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path toolBinary() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "thumbnails" /
           "mudhaul-thumbnails";
}

fs::path sourceData() {
    const char* source = std::getenv("MUDHAUL_SOURCE_DIR");
    return fs::path(source ? source : ".") / "data";
}

/// The tool's exit code, its output kept in `log`.
int runTool(const fs::path& data, const fs::path& out, const fs::path& log) {
    const std::string command = "'" + toolBinary().string() + "' '" + data.string() + "' '" +
                                out.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int alpha(const mh::RgbaImage& img, int x, int y) {
    return img.pixels[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4 + 3];
}

class ThumbnailToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to draw on";
        dir = fs::temp_directory_path() / ("mudhaul-thumbs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ThumbnailToolTest, DrawsEveryTruckOnATransparentCard) {
    ASSERT_EQ(runTool(sourceData(), dir / "out", dir / "log.txt"), 0);
    mh::Log::setEcho(false);
    const int trucks = mh::TruckCatalog::read((sourceData() / "trucks.json").string()).count();
    ASSERT_GT(trucks, 1);
    for (int i = 0; i < trucks; ++i) {
        SCOPED_TRACE("truck " + std::to_string(i));
        auto img = mh::RgbaImage::read(dir / "out" / ("truck_" + std::to_string(i) + ".png"));
        ASSERT_TRUE(img);
        ASSERT_GE(img->width, 256);
        const int w = img->width - 1, h = img->height - 1;
        EXPECT_EQ(alpha(*img, 0, 0) + alpha(*img, w, 0) + alpha(*img, 0, h) + alpha(*img, w, h), 0);
        EXPECT_EQ(alpha(*img, w / 2, h / 2), 255);
        // The truck fills the card rather than sitting small in a corner.
        int covered = 0;
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x)
                covered += alpha(*img, x, y) > 128;
        EXPECT_GT(covered, img->width * img->height / 4);
    }
    EXPECT_FALSE(fs::exists(dir / "out" / ("truck_" + std::to_string(trucks) + ".png")));
}

TEST_F(ThumbnailToolTest, RefusesDataItCannotDraw) {
    // No trucks file; the shipped trucks without their meshes; a trucks file that is not JSON.
    fs::create_directories(dir / "data" / "meshes");
    EXPECT_EQ(runTool(dir / "data", dir / "out", dir / "log.txt"), 1);
    fs::copy_file(sourceData() / "trucks.json", dir / "data" / "trucks.json");
    EXPECT_EQ(runTool(dir / "data", dir / "out", dir / "log.txt"), 1);
    std::ofstream(dir / "data" / "trucks.json", std::ios::trunc) << "{\"trucks\": [";
    EXPECT_EQ(runTool(dir / "data", dir / "out", dir / "log.txt"), 1);
    EXPECT_FALSE(fs::exists(dir / "out" / "truck_0.png"));
}

} // namespace
