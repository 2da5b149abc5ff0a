/*
 * Runs small scripts through a complete session and checks the pass and fail counts together with
 * the printed output. A failing line is reported with its number and the script carries on, so one
 * run can gather several failures. Commands that merely succeed add nothing to the pass count;
 * only expect lines do.
 */
#include "support/app/ScriptSession.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(ScriptRunnerTest, ReportsEachCheckAndTheClosingLine) {
    auto r = runScript(R"(# a comment line
boot
expect scene "Startup"   # trailing comment
expect scene "Menu"
no-such-command
)");
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 2);
    EXPECT_NE(r.output.find("PASS line 3: scene \"Startup\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FAIL line 4: expected scene \"Menu\", found \"Startup\""),
              std::string::npos);
    EXPECT_NE(r.output.find("FAIL line 5: unknown command \"no-such-command\""), std::string::npos);
    EXPECT_NE(r.output.find("\n1 passed, 2 failed\n"), std::string::npos);
}

TEST(ScriptRunnerTest, PrefsCommandsAndChecks) {
    auto r = runScript(R"(
prefs set Sound str "On"
prefs set TotalMycoins int 250
expect prefs Sound "On"
expect prefs TotalMycoins 250
prefs delete Sound
expect prefs Sound absent
prefs clear
expect prefs TotalMycoins absent
print prefs
prefs set A int 1
prefs set B str "x y"
print prefs
)");
    EXPECT_EQ(r.failed, 0) << r.output;
    // The keys set before the clear must be absent here, and a string is printed in quotes so that
    // its space stays visible.
    EXPECT_NE(r.output.find("A int 1\nB str \"x y\"\n"), std::string::npos) << r.output;
}

TEST(ScriptRunnerTest, ClockAcceptsTheRoundTripFormAndPlainDateTimes) {
    auto r = runScript(R"(
clock set 2024-05-01T13:45:30.1234567+02:00
clock set 2024-05-01T13:45:30+02:00
clock set 2024-05-01T13:45:30
clock set 2024-05-01
clock advance 3600
clock advance -1.5
app pause
app resume
)");
    EXPECT_EQ(r.failed, 0) << r.output;
}

TEST(ScriptRunnerTest, APathNarrowsANameToTheObjectsInsideAnother) {
    auto r = runScript(R"(
load Startup
expect shown Splash/Spalsh1 true
expect shown Splash/spalash2 true
expect shown GameConfigs/Spalsh1 true
)");
    EXPECT_EQ(r.passed, 2) << r.output;
    EXPECT_NE(r.output.find(
                  "FAIL line 5: expected \"GameConfigs/Spalsh1\" shown true, found no such object"),
              std::string::npos)
        << r.output;
}

TEST(ScriptRunnerTest, ScriptedRunsAreDeterministic) {
    const std::string script = "boot\nseconds 1.5\nprint scene\nprint prefs\n";
    // Each call starts its own session, so equal output also means that nothing leaks from the
    // first run into the second.
    EXPECT_EQ(runScript(script).output, runScript(script).output);
}

TEST(ScriptRunnerTest, BadArgumentsFailTheLineInsteadOfCrashing) {
    auto r = runScript(R"(
frames many
seconds -1
prefs set X int 99999999999
load "NoSuchScene"
call Nobody.Nothing
expect shown Nothing true
call GameConfigs.ShowAd "unterminated
clock set yesterday
clock advance soon
app sleep
)");
    EXPECT_EQ(r.passed, 0);
    // Ten bad lines give ten failures, which also shows that no bad line ends the script early.
    EXPECT_EQ(r.failed, 10) << r.output;
}

} // namespace
} // namespace mh::test
