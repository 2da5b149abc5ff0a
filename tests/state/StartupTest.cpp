/*
 * Runs short scripts on a fresh runtime and judges each by its count of failed expectations,
 * printing the script's output when a check fails. The scripts cover the first and later launches,
 * the advert step and the store links.
 */
#include "support/app/ScriptSession.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(StartupTest, FirstLaunchOpensMenuAfterOneSecondAndStoresFirstRunFlag) {
    auto r = runScript(R"(
boot
seconds 0.95
expect scene "Startup"
expect prefs isFirstTime 1
seconds 0.1
expect scene "Menu"
expect shown GameConfigs true
)");
    EXPECT_EQ(r.failed, 0) << r.output;
    // One pass for each of the four expect lines: zero failures alone would also fit a script that
    // checked nothing.
    EXPECT_EQ(r.passed, 4) << r.output;
}

TEST(StartupTest, ALaterLaunchKeepsTheFirstRunFlag) {
    auto r = runScript(R"(
prefs set isFirstTime int 2
boot
seconds 1.1
expect prefs isFirstTime 2
)");
    EXPECT_EQ(r.failed, 0) << r.output;
}

TEST(StartupTest, AdvertStepShowsOnlyALoadedInterstitial) {
    struct Case {
        const char* loaded;
        const char* shown;
    };
    // The same script runs twice, so the loaded flag alone decides whether the count is 0 or 1.
    for (Case c : {Case{"false", "0"}, Case{"true", "1"}}) {
        auto r = runScript(std::string("boot\nads loaded ") + c.loaded +
                           "\ncall GameConfigs.ShowAd \"menu\"\nexpect ads " + c.shown + "\n");
        EXPECT_EQ(r.failed, 0) << r.output;
    }
}

TEST(StartupTest, StoreLinksAreOpenedThroughTheLinkService) {
    auto r = runScript(R"(
boot
call GameConfigs.Rate
expect log "Link opened: https://mudhaul.example.org/store/mudhaul"
call GameConfigs.MoreGames
expect log "Link opened: https://mudhaul.example.org/store/developer"
)");
    EXPECT_EQ(r.failed, 0) << r.output;
}

} // namespace
} // namespace mh::test
