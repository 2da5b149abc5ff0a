#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/Autopilot.h"
#include "play/TimeManager.h"
#include "state/PrefKeys.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>

namespace mh::test {
namespace {

constexpr int kTrucks = 5;
constexpr int kCareerLevels = 15;
constexpr int kTracks = 9;
constexpr int kOpponents = 3;
// Frames of two physics steps: the drives are long, the physics step stays the same.
constexpr float kFrame = 1.0f / 30.0f;

/// The game in this process, scripted, with the autopilot at the wheel.
class AutopilotRun {
public:
    AutopilotRun() : runtime_(game_, config()) {
        Log::setEcho(false);
        Autopilot::setEngaged(true);
    }
    ~AutopilotRun() {
        Autopilot::setEngaged(false);
        Time::reset();
    }
    AutopilotRun(const AutopilotRun&) = delete;
    AutopilotRun& operator=(const AutopilotRun&) = delete;

    Engine& engine() { return runtime_.engine(); }
    const MudhaulGame& game() const { return game_; }
    const LogCapture& log() const { return log_; }

    /// Drives `scene` until another scene opens or `seconds` of game time have gone; the game
    /// time it took, measured from the scene's first frame.
    double drive(const std::string& scene, double seconds) {
        if (!engine().loadSceneNow(scene)) return -1;
        const double from = Time::time();
        while (engine().activeSceneName() == scene && Time::time() - from < seconds)
            runtime_.frame(kFrame);
        return Time::time() - from;
    }

private:
    static RuntimeConfig config() {
        Time::reset();
        Input::reset();
        RuntimeConfig c;
        c.scripted = true;
        return c;
    }

    LogCapture log_;
    const MudhaulGame game_;
    Runtime runtime_;
};

std::string truckAndLevel(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return "truck" + std::to_string(std::get<0>(info.param)) + "_level" +
           std::to_string(std::get<1>(info.param));
}

/// Every truck of the shop, every career level: the autopilot drives it to "Win" through the
/// level's last goal, within the level's time. Running out of time would show the time-up
/// panel, which nothing here presses, so the level could not open "Win" another way.
class CareerByDrivingTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CareerByDrivingTest, TheAutopilotWinsThroughTheLastGoal) {
    const auto [truck, level] = GetParam();
    AutopilotRun run;
    run.game().prepareProfile("CarrerMode", level);
    Prefs::setInt(prefkeys::CurrentVehicle, truck);
    const float limit = TimeManager::limitFor(level);
    const double took = run.drive("CarrerMode", limit + 5.0);
    std::printf("truck %d, career level %2d: \"%s\" after %5.1f s of %3.0f\n", truck, level,
                run.engine().activeSceneName().c_str(), took, limit);
    ASSERT_EQ(run.engine().activeSceneName(), "Win");
    EXPECT_LT(took, limit);
    // The last goal's own line: the final checkpoint of a chain, or the finish.
    EXPECT_TRUE(run.log().contains("levelWin.....") ||
                run.log().contains("-------current level=0"));
}

INSTANTIATE_TEST_SUITE_P(EveryTruckEveryLevel, CareerByDrivingTest,
                         ::testing::Combine(::testing::Range(0, kTrucks),
                                            ::testing::Range(1, kCareerLevels + 1)),
                         truckAndLevel);

// The seed after which the race setup draws `track` and `opponent`, as it draws them.
std::uint32_t seedFor(int track, int opponent) {
    for (std::uint32_t s = 1;; ++s) {
        std::mt19937 rng(s);
        const int drawnTrack = std::uniform_int_distribution<int>(0, kTracks - 1)(rng);
        const int drawnOpponent = std::uniform_int_distribution<int>(0, kOpponents - 1)(rng);
        if (drawnTrack == track && drawnOpponent == opponent) return s;
    }
}

/// Every truck of the shop reaches a race's destination by driving, each on a track of its own,
/// against the opponent that drives the same truck as the one a new player owns.
class RaceByDrivingTest : public ::testing::TestWithParam<int> {};

TEST_P(RaceByDrivingTest, TheAutopilotReachesTheDestination) {
    const int truck = GetParam();
    AutopilotRun run;
    run.game().prepareProfile("RaceMode", 1);
    Prefs::setInt(prefkeys::CurrentVehicle, truck);
    // A track of its own for each: the tracks are alike today, and the opponent, as fast as
    // the slowest truck, can be first by a length on some of them.
    constexpr std::array<int, kTrucks> kTrackOf{3, 2, 4, 6, 8};
    const int track = kTrackOf[std::size_t(truck)];
    Random::seed(seedFor(track, 0));
    const double took = run.drive("RaceMode", 120.0);
    std::printf("truck %d, race track %d: \"%s\" after %5.1f s\n", truck, track,
                run.engine().activeSceneName().c_str(), took);
    EXPECT_TRUE(run.log().contains("Level Complete"));
    EXPECT_EQ(run.engine().activeSceneName(), "Win");
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, RaceByDrivingTest, ::testing::Range(0, kTrucks));

} // namespace
} // namespace mh::test
