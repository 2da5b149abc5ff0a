/*
 * Tests the script commands that drive trucks, and through them the driving itself. Most tests
 * hand a script to runScript and read back its counts of passed and failed lines and its output.
 * The last one builds the runtime itself, because it needs the final pose of the objects and a
 * known starting state to show that a drive is repeatable. Script time is simulated, and the lines
 * run in order, so a level has to be loaded before anything asks about its truck.
 */
#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Autopilot.h"
#include "support/app/ScriptSession.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

namespace mh::test {
namespace {

bool has(const ScriptResult& r, const std::string& line) {
    return r.output.find(line) != std::string::npos;
}

TEST(DrivingScriptTest, DrivingCommandsRefuseWhatTheyCannotDo) {
    auto r = runScript(R"(
prefs set CarrerModeCurrentLevel int 2
load CarrerMode
frames 2
autopilot maybe
seed -1
seed many
print object Nonesuch
expect near tag:Vehicle 0 x 0 5
expect near tag:Vehicle 0 0 0 -1
expect speed tag:Vehicle >= 3
expect speed tag:Nobody > 1
expect near Nonesuch 0 0 0 1000
)");
    EXPECT_EQ(r.failed, 9) << r.output;
    for (const char* line : {
             "FAIL line 5: usage: autopilot on|off",
             "FAIL line 6: usage: seed N (0 to 4294967295)",
             "FAIL line 7: usage: seed N (0 to 4294967295)",
             "FAIL line 8: print object \"Nonesuch\": no shown object of that name",
             "FAIL line 9: usage: expect near NAME X Y Z R",
             "FAIL line 10: usage: expect near NAME X Y Z R",
             "FAIL line 11: usage: expect speed NAME > V | expect speed NAME < V",
             "FAIL line 12: expected speed of \"tag:Nobody\", found no shown object of that name",
             "FAIL line 13: expected \"Nonesuch\" near, found no shown object of that name",
         })
        EXPECT_TRUE(has(r, line)) << line << "\n" << r.output;
}

TEST(DrivingScriptTest, PrintObjectSaysWhereATruckIsAndExpectNearChecksIt) {
    auto first = runScript(R"(
prefs set CarrerModeCurrentLevel int 2
load CarrerMode
seconds 1
print object tag:Vehicle
)");
    float x = 0, y = 0, z = 0, yaw = 0, pitch = 0, roll = 0, v = 0;
    // Scanning starts at the match, since other output may come before it. A result of 7 means
    // that every number in the line was read.
    const auto at = first.output.find("tag:Vehicle at ");
    ASSERT_NE(at, std::string::npos) << first.output;
    ASSERT_EQ(std::sscanf(first.output.c_str() + at,
                          "tag:Vehicle at %f %f %f, yaw %f pitch %f roll %f, speed %f m/s", &x, &y,
                          &z, &yaw, &pitch, &roll, &v),
              7)
        << first.output;
    EXPECT_LT(std::abs(pitch) + std::abs(roll), 5.0f) << "standing on its wheels";
    EXPECT_LT(std::abs(v), 0.5f);

    char script[512];
    // The position from the first run goes into a second, identical one. Its own spot must match
    // within 0.5 m, which absorbs the rounding to two decimals; a point 30 m off along x must fail
    // a radius of 10 m. With the two opposite speed checks that makes two passes and two failures.
    std::snprintf(script, sizeof script, R"(
prefs set CarrerModeCurrentLevel int 2
load CarrerMode
seconds 1
expect near tag:Vehicle %.2f %.2f %.2f 0.5
expect near tag:Vehicle %.2f %.2f %.2f 10
expect speed tag:Vehicle < 0.5
expect speed tag:Vehicle > 0.5
)",
                  x, y, z, x + 30, y, z);
    auto second = runScript(script);
    EXPECT_EQ(second.passed, 2) << second.output;
    EXPECT_EQ(second.failed, 2) << second.output;
    EXPECT_TRUE(has(second, "FAIL line 6: expected \"tag:Vehicle\" within 10 m of"))
        << second.output;
    EXPECT_TRUE(has(second, ", found tag:Vehicle at ")) << second.output;
}

TEST(DrivingScriptTest, TheAutopilotDrivesACareerLevelToItsEndBehindTheHelpPanel) {
    // The help panel is never closed here, so the truck has to move with it still open. The level
    // must be won within 47 simulated seconds.
    auto r = runScript(R"(
prefs set CarrerModeCurrentLevel int 1
load MainLevel
seconds 1
expect shown help true
autopilot on
seconds 6
expect speed tag:Vehicle > 3
seconds 40
expect scene "Win"
)");
    EXPECT_EQ(r.failed, 0) << r.output;
}

// In both scripts the throttle axis is set once and stays held, so a change in speed comes from
// the hold being lifted and not from new input.
TEST(DrivingScriptTest, ThePlayerDrivesOnlyWhenNoHelpCountdownOrPauseHoldsTheTruck) {
    // Level 1: the help panel stands in for the controls until it is closed.
    auto help = runScript(R"(
prefs set CarrerModeCurrentLevel int 1
load MainLevel
axis Vertical 1
seconds 3
expect speed tag:Vehicle < 0.5
call MainlevelHelp.Help
seconds 3
expect speed tag:Vehicle > 2
)");
    EXPECT_EQ(help.failed, 0) << help.output;

    // A later race: no jump start during the countdown; paused by the button and resumed with
    // Escape the on-screen controls stay hidden, yet the player drives on.
    auto race = runScript(R"(
prefs set Helpfirsrtime int 2
load RaceMode
axis Vertical 1
seconds 4.5
expect speed tag:Vehicle < 0.5
seconds 2.5
expect speed tag:Vehicle > 1
click Pause
key Escape
frames 2
expect shown Mobilecontrols false
seconds 2
expect speed tag:Vehicle > 3
)");
    EXPECT_EQ(race.failed, 0) << race.output;
}

/// Runs a script on a fresh runtime and hashes the exact bits of every object's final pose.
std::uint64_t driveAndHash(const std::string& script) {
    // These settings are static and outlive a runtime. They are reset before one is built;
    // otherwise the second drive would start from the clock, random state and input the first left
    // behind.
    Log::setEcho(false);
    Time::reset();
    Random::seed(1);
    Input::reset();
    Autopilot::setEngaged(false);
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    {
        RuntimeConfig config;
        config.scripted = true;
        LogCapture log;
        const MudhaulGame game;
        Runtime runtime(game, config);
        std::ostringstream out;
        std::istringstream in(script);
        // A fixed step of 1/60 s, independent of the real clock, makes 60 seconds 3600 equal steps
        // on any machine.
        ScriptRunner runner(runtime, 1.0f / 60.0f, out, log);
        runner.run(in);
        // A script line that failed would make the hashes meaningless, so it is reported here with
        // its output.
        EXPECT_EQ(runner.failed(), 0) << out.str();
        // Folds in raw bytes with no tolerance, so a difference in the last bit of one coordinate
        // changes the result. The order of the objects counts as well.
        auto mix = [&](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i)
                hash = (hash ^ bytes[i]) * 1099511628211ull;
        };
        runtime.engine().forEachObject(
            [&](GameObject& go) {
                const glm::vec3 p = go.transform().position();
                const glm::quat q = go.transform().rotation();
                mix(&p, sizeof p);
                mix(&q, sizeof q);
            },
            true);
    }
    // The runtime is gone by now; this keeps the autopilot and the clock from reaching later tests
    // in the same process.
    Autopilot::setEngaged(false);
    Time::reset();
    return hash;
}

TEST(DrivingScriptTest, ASixtySecondAutopilotDriveEndsTheSameEveryTime) {
    // Free roam: nothing ends the drive early, and the seed picks the start point.
    const std::string script = R"(
seed 42
prefs set CurrentVehicle int 2
load FreeMode
autopilot on
seconds 8
expect speed tag:Vehicle > 2
seconds 52
)";
    // Two drives in one process are compared with each other, not with a stored hash. The speed
    // check in the script matters: a truck that never moved would also end the same twice.
    const std::uint64_t first = driveAndHash(script);
    const std::uint64_t second = driveAndHash(script);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace mh::test
