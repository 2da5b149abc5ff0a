#include "PrefsTestSupport.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mh::test {
namespace {

/// Writes "a", "s" and "b" together in every commit and reports each finished commit with one
/// byte on `progress`, until killed.
[[noreturn]] void commitBurst(const std::filesystem::path& file, int progress) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PrefsStore store(file);
    for (int i = store.getInt("a") + 1; i < 1000000; ++i) {
        store.setInt("a", i);
        store.setString("s", std::to_string(i));
        store.setInt("b", i);
        if (i % 2) {
            store.commit();
        } else {
            store.save();
        }
        if (write(progress, "x", 1) != 1) break;
    }
    _exit(0);
}

/// Kills the child however the test ends.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

using PrefsCrashTest = PrefsTest;

TEST_F(PrefsCrashTest, KillDuringCommitBurstLeavesLastCommittedState) {
    int before = 0;
    // 0 kills the child while it may still be creating the file.
    for (int commitsToWait : {0, 1, 17, 60, 151}) {
        SCOPED_TRACE(commitsToWait);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            commitBurst(file, fds[1]);
        }
        Child child(pid);
        close(fds[1]);
        int seen = 0;
        char byte;
        while (seen < commitsToWait && read(fds[0], &byte, 1) == 1)
            ++seen;
        child.kill();
        close(fds[0]);
        ASSERT_EQ(seen, commitsToWait);

        log.clear();
        PrefsStore store(file);
        EXPECT_EQ(errorCount(log), 0);
        const int a = store.getInt("a");
        EXPECT_EQ(store.getInt("b"), a);
        EXPECT_EQ(store.hasKey("s"), a != 0);
        if (a != 0) {
            EXPECT_EQ(store.getString("s"), std::to_string(a));
        }
        // Every commit that returned before the kill is there.
        EXPECT_GE(a, before + commitsToWait);
        before = a;
    }
}

} // namespace
} // namespace mh::test
