/*
 * Checks that a save can be held by one game at a time, first inside one process and then across a
 * fork, and that the refusal is logged in words a player can act on. The lock lives as long as the
 * returned object does, so resetting the optional is what frees the save.
 */
#include "platform/store/SaveLock.h"

#include "PrefsTestSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mh::test {
namespace {

using SaveLockTest = PrefsTest;

TEST_F(SaveLockTest, OneHolderPerSaveUntilItLetsGo) {
    const std::string inUse =
        "The save " + file.string() + " is in use by another running game; close that one first.";
    std::optional<SaveLock> first = SaveLock::acquire(file);
    ASSERT_TRUE(first);
    EXPECT_FALSE(SaveLock::acquire(file)); // a second open in this process conflicts too
    EXPECT_EQ(log.count(inUse), 1);
    EXPECT_EQ(errorCount(log), 1);

    // Another process, as a second game would be.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child reports through its exit code, 1 meaning refused. _exit skips destructors and exit
    // handlers, so the child cannot tear down the fixture it shares with the parent.
    if (pid == 0) _exit(SaveLock::acquire(file) ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);

    EXPECT_TRUE(SaveLock::acquire(dir.path() / "other" / "prefs.db")); // another save is free
    first.reset();
    EXPECT_TRUE(SaveLock::acquire(file));
}

TEST_F(SaveLockTest, ALockFileThatIsNoFileIsRefusedWithoutWaiting) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    std::filesystem::create_directories(file.parent_path());
    // Opening a FIFO normally blocks until its other end is opened, so a careless open would hang
    // here.
    ASSERT_EQ(mkfifo(lockFile.c_str(), 0644), 0);
    EXPECT_FALSE(SaveLock::acquire(file));
    EXPECT_TRUE(log.contains("The save " + file.string() + " cannot be locked: " +
                             lockFile.string() + " is not a regular file."));
}

} // namespace
} // namespace mh::test
