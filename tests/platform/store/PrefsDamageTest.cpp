/*
 * Puts PrefsStore in front of files it cannot use and writes that cannot succeed, then checks what
 * it keeps, what it logs and what reaches disk. Some cases damage or replace the file first and
 * expect an empty store; others make writing fail for a while and expect the pending values to
 * survive until a later commit succeeds. The tests share the fixture's path and log, and reopen
 * the path with contentsOnDisk() to see what was really saved.
 */
#include "PrefsTestSupport.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace mh::test {
namespace {

// Binary mode keeps the bytes exact for the later comparison. A file that cannot be opened reads
// as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns void because ASSERT_EQ leaves the function with a bare return. That ends this helper
// only, not the calling test.
void runSql(const std::filesystem::path& path, const char* sql) {
    std::filesystem::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Matches by prefix, here prefs.db.corrupt-, and leaves the rest of the name open. The folder must
// exist or directory_iterator throws.
std::vector<std::filesystem::path> movedAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> out;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    }
    return out;
}

using PrefsDamageTest = PrefsTest;

TEST_F(PrefsDamageTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const auto& f) {
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (auto& b : bytes)
                 b = static_cast<char>(rng());
             writeFile(f, bytes);
         }},
        {"short text", [](const auto& f) { writeFile(f, "not a database\n"); }},
        {"damaged pages",
         [](const auto& f) {
             {
                 PrefsStore store(f);
                 for (int i = 0; i < 300; ++i) {
                     store.setString("key" + std::to_string(i), std::string(40, 'v'));
                 }
             }
             std::string bytes = readFile(f);
             // The fill below ends at byte 12288, so the file must be longer than that; the first
             // 4096 bytes, with SQLite's file header, stay intact.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
             writeFile(f, bytes);
         }},
        {"other program's database",
         [](const auto& f) { runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER);"); }},
        {"preferences table of another layout",
         [](const auto& f) {
             runSql(f, "CREATE TABLE prefs (k TEXT, v TEXT); PRAGMA user_version = 1;");
         }},
        {"newer layout version",
         [](const auto& f) {
             { PrefsStore(f).setInt("a", 1); }
             // The temporary store was destroyed, and so committed, at the end of its own
             // statement. The file holds a valid entry and differs just in its version number, yet
             // it must still be moved aside.
             runSql(f, "PRAGMA user_version = 9;");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the file moved aside by the previous case, so that exactly one is found
        // below.
        std::filesystem::remove_all(file.parent_path());
        c.make(file);
        const std::string original = readFile(file);
        log.clear();
        {
            PrefsStore store(file);
            EXPECT_TRUE(store.entries().empty());
            ASSERT_EQ(errorCount(log), 1);
            EXPECT_NE(log.lines().back().text.find("moved it to"), std::string::npos)
                << log.lines().back().text;
            const auto aside = movedAside(file);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(readFile(aside[0]) == original) << "moved file differs from the original";
            store.setInt("after", 1);
        }
        log.clear();
        EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"after", 1}}));
        EXPECT_EQ(errorCount(log), 0);
    }
}

/// Lowers the soft file size limit so every write that grows a file fails, as on a full disk.
/// Root is bound by it too, unlike file permissions.
class FileSizeLimit {
public:
    // Lowers just the soft limit, so the destructor may raise it again without privileges. SIGXFSZ
    // is ignored because its default action would end the process; with it ignored, the write
    // fails with EFBIG and the store can handle the error.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Lifts the limit before restoring the handler, so no write meets the lowered limit with the
    // default action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(PrefsDamageTest, FailedCommitIsLoggedOnceKeptAndRetried) {
    PrefsStore store(file);
    store.setInt("coins", 100);
    store.save();

    // Results are copied out and checked once the limit is lifted. It covers the whole process, so
    // a failure message going to a redirected output file could be lost too.
    int errorsWhileFull = 0;
    bool pendingWhileFull = false;
    int coinsWhileFull = 0;
    {
        FileSizeLimit full(1);
        store.setInt("coins", 250);
        store.setString("reason", "TIME UP..!!");
        store.commit();
        store.save();
        // 180 ticks make 3 seconds, past the one second after which a tick commits, so retries by
        // time must stay quiet as well.
        for (int frame = 0; frame < 180; ++frame)
            store.tick(1.0 / 60.0);
        errorsWhileFull = errorCount(log);
        pendingWhileFull = store.hasPendingChanges();
        coinsWhileFull = store.getInt("coins");
    }
    EXPECT_EQ(errorsWhileFull, 1);
    EXPECT_TRUE(pendingWhileFull);
    EXPECT_EQ(coinsWhileFull, 250);
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"coins", 100}}));

    store.commit();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"coins", 250}, {"reason", "TIME UP..!!"}}));
    EXPECT_EQ(errorCount(log), 1);
}

TEST_F(PrefsDamageTest, FileThatCannotBeWrittenAtStartStillShowsSavedProgress) {
    {
        PrefsStore store(file);
        store.setInt("TotalMycoins", 500);
        store.setInt("TotalLevelsUnlocked", 4);
    }
    // The optional lets the store be opened under the limit and live on after it, so the same
    // store can commit its pending 700.
    std::optional<PrefsStore> store;
    int coinsWhileFull = 0;
    {
        FileSizeLimit full(1);
        store.emplace(file);
        coinsWhileFull = store->getInt("TotalMycoins");
        store->setInt("TotalMycoins", coinsWhileFull + 200);
        store->commit();
    }
    EXPECT_EQ(coinsWhileFull, 500);
    EXPECT_EQ(errorCount(log), 1);
    store->commit();
    EXPECT_FALSE(store->hasPendingChanges());
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"TotalMycoins", 700}, {"TotalLevelsUnlocked", 4}}));
}

TEST_F(PrefsDamageTest, FolderThatCannotBeCreatedIsRetriedAtCommit) {
    // A regular file takes the name of the save folder, so the folder cannot be created until that
    // file is removed below.
    writeFile(file.parent_path(), "a file where the folder belongs");
    PrefsStore store(file);
    store.setInt("isFirstTime", 1);
    store.commit();
    store.save();
    EXPECT_EQ(errorCount(log), 1);
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(store.getInt("isFirstTime"), 1);

    std::filesystem::remove(file.parent_path());
    store.commit();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"isFirstTime", 1}}));
    EXPECT_EQ(errorCount(log), 1);
}

TEST_F(PrefsDamageTest, SomethingOtherThanAFileAtThePathIsRefusedAndLeftAlone) {
    // A FIFO once blocked the start for good in the read-only fallback.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // What must still be at the path afterwards: the store may neither replace it nor move it
        // aside.
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"fifo",
         [](const auto& f) {
             std::filesystem::create_directories(f.parent_path());
             ASSERT_EQ(mkfifo(f.c_str(), 0644), 0);
         },
         std::filesystem::file_type::fifo},
        {"folder", [](const auto& f) { std::filesystem::create_directories(f); },
         std::filesystem::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file.parent_path());
        c.make(file);
        log.clear();
        {
            PrefsStore store(file);
            EXPECT_TRUE(contents(store).empty());
            store.setInt("TotalMycoins", 100);
            store.save();
            EXPECT_EQ(store.getInt("TotalMycoins"), 100); // the run goes on in memory
        }
        // Counted after the scope ends, so the open, the save and the destruction together may log
        // just one error.
        EXPECT_EQ(errorCount(log), 1);
        EXPECT_TRUE(log.contains("Preferences file '" + file.string() +
                                 "' is not a regular file; starting with empty preferences that "
                                 "are not saved this run"));
        EXPECT_EQ(std::filesystem::status(file).type(), c.type);
    }
}

} // namespace
} // namespace mh::test
