#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/TrafficCar.h"
#include "play/TimeManager.h"
#include "state/PrefKeys.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace mh::test {
namespace {

constexpr int kTracks = 9;
constexpr int kOpponents = 3;
// Frames of two physics steps: the races are long, the physics step stays the same.
constexpr float kFrame = 1.0f / 30.0f;
// The race's time after the first career level, which a new player has chosen.
constexpr int kCareerLevel = 1;

// The seed after which the race setup draws `track` and `opponent`, as it draws them.
std::uint32_t seedFor(int track, int opponent) {
    for (std::uint32_t s = 1;; ++s) {
        std::mt19937 rng(s);
        const int drawnTrack = std::uniform_int_distribution<int>(0, kTracks - 1)(rng);
        const int drawnOpponent = std::uniform_int_distribution<int>(0, kOpponents - 1)(rng);
        if (drawnTrack == track && drawnOpponent == opponent) return s;
    }
}

/// How one race went: seconds from GO to the line for each truck that got there.
struct Result {
    std::string scene; // the scene the race ended in
    std::optional<double> player, opponent;
};

/// The race scene in this process, scripted: the player's truck driven by the autopilot or
/// left standing, the opponent by its traffic car.
class Race {
public:
    Race() : runtime_(game_, config()) { Log::setEcho(false); }
    ~Race() {
        Autopilot::setEngaged(false);
        Time::reset();
    }
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;

    /// Races `track` against `opponent` in truck `truck`, or with nobody at the wheel.
    Result run(int track, int opponent, std::optional<int> truck) {
        game_.prepareProfile("RaceMode", kCareerLevel);
        Prefs::setInt(prefkeys::CurrentVehicle, truck.value_or(0));
        Autopilot::setEngaged(truck.has_value());
        Random::seed(seedFor(track, opponent));
        Engine& engine = runtime_.engine();
        Result out;
        if (!engine.loadSceneNow("RaceMode")) return out;
        runtime_.frame(kFrame);
        GameObject* ai = engine.findWithTag("AI");
        auto* driver = ai ? ai->getComponent<TrafficCar>() : nullptr;
        auto* body = ai ? ai->getComponent<RigidBody>() : nullptr;
        if (!driver || !body) return out;
        std::optional<double> go;
        // Long enough for the slowest opponent; the timer ends a race that goes on longer.
        for (double t = 0; t < 90 && engine.activeSceneName() == "RaceMode"; t += kFrame) {
            runtime_.frame(kFrame);
            if (engine.activeSceneName() != "RaceMode") break;
            if (!go && driver->enabled()) go = t;
            // Frozen at the line: the opponent is there.
            if (go && !out.opponent && body->isKinematic) out.opponent = t - *go;
            // The player's arrival takes the destination away.
            if (go && !out.player && !engine.findWithTag("Destination")) out.player = t - *go;
            // An opponent alone is timed to the line; what follows is the same every time.
            if (!truck && out.opponent) break;
        }
        out.scene = engine.activeSceneName();
        return out;
    }

private:
    static RuntimeConfig config() {
        Time::reset();
        Input::reset();
        RuntimeConfig c;
        c.scripted = true;
        return c;
    }

    const MudhaulGame game_;
    Runtime runtime_;
};

std::string seconds(const std::optional<double>& t) {
    char text[16];
    if (t)
        std::snprintf(text, sizeof text, "%5.1f s", *t);
    else
        std::snprintf(text, sizeof text, "     -");
    return text;
}

void printRun(int track, int opponent, const char* player, const Result& r,
              std::optional<double> opponentAlone) {
    std::printf("track %d | opponent %d | player %-7s | player %s | opponent %s | %s\n", track,
                opponent, player, seconds(r.player).c_str(),
                seconds(r.opponent ? r.opponent : opponentAlone).c_str(), r.scene.c_str());
}

/// One track per case, so the tracks race side by side. On every track: each opponent alone
/// reaches the line, each harder one sooner; truck 2 driven well beats each of them within
/// the race's time; truck 0, the one a new player owns, beats the easiest.
class RaceTracksByDrivingTest : public ::testing::TestWithParam<int> {};

TEST_P(RaceTracksByDrivingTest, AGoodLineWinsAndTheOpponentsGoEasiestToHardest) {
    const int track = GetParam();
    const float limit = TimeManager::limitFor(kCareerLevel);
    // The countdown comes off the race's time before GO.
    constexpr double kCountdown = 5.0;
    Race race;
    std::array<std::optional<double>, kOpponents> alone;
    for (int o = 0; o < kOpponents; ++o) {
        SCOPED_TRACE("opponent " + std::to_string(o) + " alone");
        const Result r = race.run(track, o, std::nullopt);
        printRun(track, o, "idle", r, std::nullopt);
        ASSERT_TRUE(r.opponent.has_value());
        EXPECT_LT(*r.opponent + kCountdown, limit);
        alone[std::size_t(o)] = r.opponent;
        if (o > 0) {
            EXPECT_LT(*r.opponent, *alone[std::size_t(o - 1)]);
        }
    }
    for (int o = 0; o < kOpponents; ++o) {
        SCOPED_TRACE("truck 2 against opponent " + std::to_string(o));
        const Result r = race.run(track, o, 2);
        printRun(track, o, "truck 2", r, alone[std::size_t(o)]);
        EXPECT_EQ(r.scene, "Win");
        ASSERT_TRUE(r.player.has_value());
        EXPECT_LT(*r.player + kCountdown, limit);
    }
    SCOPED_TRACE("truck 0 against opponent 0");
    const Result r = race.run(track, 0, 0);
    printRun(track, 0, "truck 0", r, alone[0]);
    EXPECT_EQ(r.scene, "Win");
    ASSERT_TRUE(r.player.has_value());
    EXPECT_LT(*r.player + kCountdown, limit);
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, RaceTracksByDrivingTest, ::testing::Range(0, kTracks));

} // namespace
} // namespace mh::test
