#include "scenes/GameplayGround.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/AssetPaths.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace mh::test {
namespace {

// A program that found no data folder must not read maps relative to wherever it runs.
TEST(GameplayGroundTest, WithoutADataFolderTheGroundIsFlatAndSaysSo) {
    const std::filesystem::path data = AssetPaths::dataDirectory();
    const char* env = std::getenv("MUDHAUL_DATA_DIR");
    const std::optional<std::string> oldEnv = env ? std::optional<std::string>(env) : std::nullopt;
    // A named place that holds no data ends the search with nothing found.
    setenv("MUDHAUL_DATA_DIR", "/nonexistent/mudhaul-data", 1);
    AssetPaths::useDataDirectory({});
    ASSERT_TRUE(AssetPaths::dataDirectory().empty());

    LogCapture log;
    Log::setEcho(false);
    Scene scene("Ground");
    const TerrainMap& map = gameplay::ground(scene, nlohmann::json::object(), "career");
    // One line, and no look into a "maps/career" beside the working directory.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "There is no data folder to read map \"career\" from; the ground is flat.");
    EXPECT_EQ(map.settings().name, "career");
    EXPECT_EQ(map.minHeight(), map.maxHeight());

    if (oldEnv)
        setenv("MUDHAUL_DATA_DIR", oldEnv->c_str(), 1);
    else
        unsetenv("MUDHAUL_DATA_DIR");
    AssetPaths::useDataDirectory(data);
}

} // namespace
} // namespace mh::test
