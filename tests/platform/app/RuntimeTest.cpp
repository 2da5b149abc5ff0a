/*
 * Checks when preferences reach the disk during a scripted run. Values are set through the running
 * game and read back through a second store opened on the same file, so only committed data
 * counts. Pausing, changing scene and shutting down must each commit.
 */
#include "platform/app/Runtime.h"

#include "app/MudhaulGame.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mh::test {
namespace {

/// What another process would read from the file right now.
int onDisk(const std::filesystem::path& file, const std::string& key) {
    // A fresh store is opened for each read so nothing cached by the runtime can answer. A key not
    // yet in the file reads as 0, which is why the test stores nonzero values.
    PrefsStore reader(file);
    return reader.getInt(key);
}

TEST(RuntimeTest, TheStoreCommitsAtSceneChangesAndWhenTheGameGoesToTheBackground) {
    Log::setEcho(false);
    auto dir =
        std::filesystem::temp_directory_path() / ("mudhaul-runtime-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    RuntimeConfig config;
    config.scripted = true;
    config.prefsPath = dir / "prefs.sqlite";
    {
        // The inner scope ends the runtime before the last check, since its destruction is what
        // commits C.
        const MudhaulGame game;
        Runtime runtime(game, config);
        runtime.boot();
        Prefs::setInt(PrefKey("A"), 1);
        EXPECT_EQ(onDisk(config.prefsPath, "A"), 0); // still only in memory
        runtime.engine().setApplicationPaused(true);
        EXPECT_EQ(onDisk(config.prefsPath, "A"), 1);
        Prefs::setInt(PrefKey("B"), 2);
        runtime.engine().loadSceneNow("Menu");
        EXPECT_EQ(onDisk(config.prefsPath, "B"), 2);
        Prefs::setInt(PrefKey("C"), 3);
    }
    EXPECT_EQ(onDisk(config.prefsPath, "C"), 3); // quitting commits too
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace mh::test
