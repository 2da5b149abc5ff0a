/*
 * Covers the ordinary life of a PrefsStore: values set in one run and read in the next, reads of
 * the wrong type, stores without a file, and the moments at which pending changes reach disk.
 * Setters change what the store itself returns at once, while contentsOnDisk() opens a second
 * store on the same path and so sees committed data only. Many cases rely on destruction being a
 * commit point, which is why inner scopes stand for separate runs.
 */
#include "PrefsTestSupport.h"

#include <climits>
#include <functional>
#include <memory>

namespace mh::test {
namespace {

using PrefsStoreTest = PrefsTest;

TEST_F(PrefsStoreTest, ValuesSurviveReopen) {
    // Keys are bound, never spliced into SQL, and compared byte for byte.
    const PrefsMap values = {
        {"isFirstTime", 1},
        {"isfirsttime", 2},
        {"TotalMycoins", INT_MAX},
        {"Negative", INT_MIN},
        {"Zero", 0},
        {"Sound", std::string("On")},
        {"EmptyText", std::string()},
        {"LastRewardTime", std::string("2024-05-01T13:45:30.1234567+02:00")},
        {"x'); DROP TABLE prefs; --", 7},
        {"", 3},
        {"ключ ✓", std::string("значение ✓")},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"Long", std::string(100000, 'z')},
        {"IntThenString", std::string("five")},
        {"StringThenInt", 5},
    };
    {
        PrefsStore store(file);
        // The loop below writes the other type over both keys before anything is committed, so
        // just the last value and its type may be saved.
        store.setInt("IntThenString", 5);
        store.setString("StringThenInt", "five");
        store.setInt("DeletedBeforeCommit", 1);
        store.deleteKey("DeletedBeforeCommit");
        store.setInt("DeletedNextRun", 1);
        for (const auto& [key, value] : values) {
            if (const int* i = std::get_if<int>(&value)) {
                store.setInt(key, *i);
            } else {
                store.setString(key, std::get<std::string>(value));
            }
        }
    }
    {
        PrefsStore store(file);
        EXPECT_EQ(store.getInt("DeletedNextRun"), 1);
        // This deletion reaches disk when the scope closes. Deleting an absent key beside it must
        // not log an error.
        store.deleteKey("DeletedNextRun");
        store.deleteKey("NeverExisted");
    }
    PrefsStore store(file);
    EXPECT_EQ(contents(store), values);
    for (const auto& [key, value] : values)
        EXPECT_TRUE(store.hasKey(key)) << key;
    EXPECT_FALSE(store.hasKey("DeletedBeforeCommit"));
    EXPECT_FALSE(store.hasKey("DeletedNextRun"));
    EXPECT_EQ(errorCount(log), 0);
}

TEST_F(PrefsStoreTest, TypeRules) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> setup;
        int intValue;
        // Result of getInt with a default of 7. It tells a stored zero, which gives 0, from a
        // missing key or a string, which give 7; even the string "12" is not converted.
        int intOrSeven;
        std::string stringValue;
        bool present;
    };
    const Case cases[] = {
        {"absent", [](PrefsStore&) {}, 0, 7, "", false},
        {"int", [](PrefsStore& s) { s.setInt("k", 5); }, 5, 5, "", true},
        {"int zero", [](PrefsStore& s) { s.setInt("k", 0); }, 0, 0, "", true},
        {"string", [](PrefsStore& s) { s.setString("k", "x"); }, 0, 7, "x", true},
        {"numeric string", [](PrefsStore& s) { s.setString("k", "12"); }, 0, 7, "12", true},
        {"empty string", [](PrefsStore& s) { s.setString("k", ""); }, 0, 7, "", true},
        {"string over int",
         [](PrefsStore& s) {
             s.setInt("k", 5);
             s.setString("k", "s");
         },
         0, 7, "s", true},
        {"int over string",
         [](PrefsStore& s) {
             s.setString("k", "s");
             s.setInt("k", 9);
         },
         9, 9, "", true},
        {"deleted",
         [](PrefsStore& s) {
             s.setInt("k", 5);
             s.deleteKey("k");
         },
         0, 7, "", false},
        {"other case", [](PrefsStore& s) { s.setInt("K", 5); }, 0, 7, "", false},
        {"all deleted",
         [](PrefsStore& s) {
             s.setString("k", "x");
             s.deleteAll();
         },
         0, 7, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty path gives a store in memory, so a case starts with no entries left over from
        // the one before.
        PrefsStore store{std::filesystem::path()};
        c.setup(store);
        EXPECT_EQ(store.getInt("k"), c.intValue);
        EXPECT_EQ(store.getInt("k", 7), c.intOrSeven);
        EXPECT_EQ(store.getString("k"), c.stringValue);
        EXPECT_EQ(store.hasKey("k"), c.present);
    }
}

TEST_F(PrefsStoreTest, InMemoryStoreWritesNoFile) {
    {
        PrefsStore store{std::filesystem::path()};
        store.setInt("a", 1);
        store.save();
        // With no file to write to, save() still clears the pending state.
        EXPECT_FALSE(store.hasPendingChanges());
        EXPECT_EQ(store.getInt("a"), 1);
    }
    // Not even the save folder may have been created.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PrefsStoreTest, WritesWaitForACommitPoint) {
    struct Case {
        const char* name;
        // Takes the pointer by reference so that the destruction case can end the store; the
        // checks afterwards allow for null.
        std::function<void(std::unique_ptr<PrefsStore>&)> commitPoint;
    };
    const Case cases[] = {
        {"commit", [](auto& s) { s->commit(); }},
        {"save", [](auto& s) { s->save(); }},
        {"tick reaching 1 s", [](auto& s) { s->tick(0.01); }},
        {"writes every frame",
         [](auto& s) {
             // Age counts from the oldest pending change, so steady writes still land.
             for (int i = 0; i < 2; ++i) {
                 // The age goes 0.99, 0.995, 1.0 although a new value arrives before each tick;
                 // counted from the newest change it would stay at 0.005.
                 s->setInt("busy", i);
                 s->tick(0.005);
             }
         }},
        {"destruction", [](auto& s) { s.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file.parent_path());
        auto store = std::make_unique<PrefsStore>(file);
        store->setInt("k", 5);
        store->setString("t", "x");
        // The two ticks add up to 0.99 s, just short of the one second at which a tick commits.
        store->tick(0.5);
        store->tick(0.49);
        EXPECT_TRUE(store->hasPendingChanges());
        EXPECT_EQ(contentsOnDisk(file), PrefsMap{});

        c.commitPoint(store);
        const PrefsMap disk = contentsOnDisk(file);
        // Looked up by key because the case that writes every frame also leaves "busy" on disk.
        EXPECT_EQ(disk.at("k"), PrefsValue(5));
        EXPECT_EQ(disk.at("t"), PrefsValue("x"));
        if (store) {
            EXPECT_FALSE(store->hasPendingChanges());
        }
    }
}

TEST_F(PrefsStoreTest, DeleteAllReplacesEverythingInOneCommit) {
    {
        PrefsStore store(file);
        store.setInt("a", 1);
        store.setString("b", "x");
        store.commit();
        // Stays pending, so the file still shows two entries; the new value joins it and
        // destruction commits both together.
        store.deleteAll();
        EXPECT_EQ(contentsOnDisk(file).size(), 2u);
        store.setInt("c", 3);
    }
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"c", 3}}));
}

} // namespace
} // namespace mh::test
