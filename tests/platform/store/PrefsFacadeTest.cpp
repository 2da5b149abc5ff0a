/*
 * Checks that the static Prefs calls reach the PrefsStore given to setCurrent, and that once this
 * store is destroyed they go to one with an empty file path. The optional lets the test end the
 * store's life by hand.
 */
#include "PrefsTestSupport.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <optional>

namespace mh::test {
namespace {

using PrefsFacadeTest = PrefsTest;

TEST_F(PrefsFacadeTest, RoutesToCurrentStoreAndFallsBackWhenItGoes) {
    {
        std::optional<PrefsStore> store(std::in_place, file);
        Prefs::setCurrent(&*store);
        Prefs::setInt(prefkeys::MY_REWARD_KEY, 50);
        Prefs::setString(prefkeys::LastRewardTime, "2024-05-01T13:45:30.1234567+02:00");
        Prefs::save();
        EXPECT_FALSE(store->hasPendingChanges());
        EXPECT_EQ(contentsOnDisk(file).size(), 2u);
        EXPECT_EQ(Prefs::getInt(prefkeys::MY_REWARD_KEY, 0), 50);
        Prefs::deleteKey(prefkeys::LastRewardTime);
        EXPECT_FALSE(store->hasKey("LastRewardTime"));

        // A store that goes away must not leave the facade pointing at it.
        store.reset();
        EXPECT_TRUE(Prefs::current().file().empty());
    }
    Prefs::setInt(PrefKey("Scratch"), 1);
    EXPECT_EQ(Prefs::getInt(PrefKey("Scratch")), 1);
    EXPECT_TRUE(Prefs::hasKey(PrefKey("Scratch")));
    EXPECT_EQ(Prefs::getString(PrefKey("Scratch")), "");
    Prefs::current().deleteAll();
    // The deletion of LastRewardTime was still pending at reset, and destruction committed it, so
    // one of the two saved entries remains. Scratch never reached this file.
    EXPECT_EQ(contentsOnDisk(file), (PrefsMap{{"MY_REWARD_KEY", 50}}));
}

} // namespace
} // namespace mh::test
