// The game binary against its save: one game per save, and store errors a script can read.

#include "platform/store/PrefsStore.h"
#include "platform/store/SaveLock.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace mh {
namespace {

namespace fs = std::filesystem;

// Found from this program's own path, two levels up and into src, so it doesn't depend on the
// working directory.
fs::path gameBinary() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "mudhaul";
}

// The exit code stays -1 when the pipe can't be opened or the game is ended by a signal, so
// neither case looks like success.
struct GameRun {
    std::string output;
    int exitCode = -1;
};

GameRun runGame(const std::string& arguments) {
    GameRun run;
    const std::string command = "'" + gameBinary().string() + "' " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before closing; a zero count ends the loop.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        run.output.append(buffer.data(), n);
    // Released before closing, so that the deleter doesn't close the pipe a second time and the
    // exit status can be read.
    const int status = pclose(pipe.release());
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

class SaveLockRunTest : public ::testing::Test {
protected:
    SaveLockRunTest() {
        // mkdtemp writes the chosen name over the X letters in place, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "mudhaul-lock-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        dir = pattern;
    }
    ~SaveLockRunTest() override {
        // With an error code, remove_all reports a failed delete there and doesn't throw out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(SaveLockRunTest, ASecondGameOnASaveInUseSaysSoAndLeavesTheSaveAlone) {
    // Without the binary the shell would also return a non-zero code, which could be mistaken for
    // the game's refusal.
    ASSERT_TRUE(fs::exists(gameBinary())) << gameBinary() << " is not built";
    const fs::path save = dir / "prefs.sqlite";
    { PrefsStore(save).setInt("TotalMycoins", 500); }
    const std::string arguments = "--headless --frames 3 --prefs '" + save.string() + "'";
    {
        // This test process plays the part of the first game and holds the lock until the inner
        // block ends.
        std::optional<SaveLock> first = SaveLock::acquire(save); // the game already running
        ASSERT_TRUE(first);
        GameRun second = runGame(arguments);
        EXPECT_NE(second.exitCode, 0) << second.output;
        EXPECT_NE(second.output.find("The save " + save.string() +
                                     " is in use by another running game; close that one first."),
                  std::string::npos)
            << second.output;
        // The value written before the refused run must still be there.
        EXPECT_EQ(PrefsStore(save).getInt("TotalMycoins"), 500);
    }
    // The lock is gone by now, so the same command must succeed; this shows that the lock alone
    // caused the refusal.
    GameRun alone = runGame(arguments);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

TEST_F(SaveLockRunTest, AScriptSeesWhatTheStoreLoggedWhileItOpened) {
    ASSERT_TRUE(fs::exists(gameBinary())) << gameBinary() << " is not built";
    const fs::path save = dir / "prefs.sqlite";
    fs::create_directories(save); // a folder where the save belongs
    const fs::path script = dir / "store.script";
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before the game reads it.
    std::ofstream(script) << "expect log \"Preferences file '" << save.string()
                          << "' is not a regular file; starting with empty preferences that are "
                             "not saved this run\"\n";
    GameRun run =
        runGame("--headless --script '" + script.string() + "' --prefs '" + save.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // One check passed means that the script could see a message logged before its first command
    // ran.
    EXPECT_NE(run.output.find("1 passed, 0 failed"), std::string::npos) << run.output;
}

} // namespace
} // namespace mh
