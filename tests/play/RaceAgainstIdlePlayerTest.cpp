#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/PrefsStore.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckRecovery.h"
#include "play/RaceModeTheme.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace mh::test {
namespace {

constexpr int kTracks = 9;
constexpr int kOpponents = 3;
// Frames of two physics steps: the race is headless and long, the physics step stays the same.
constexpr float kFrame = 1.0f / 30.0f;

// The track and the opponent the race setup draws first after a seed, as it draws them.
std::pair<int, int> drawnAfter(std::uint32_t seed) {
    std::mt19937 rng(seed);
    const int track = std::uniform_int_distribution<int>(0, kTracks - 1)(rng);
    const int opponent = std::uniform_int_distribution<int>(0, kOpponents - 1)(rng);
    return {track, opponent};
}

/// One track per case, raced against each of the opponents, so the cases run side by side.
class RaceAgainstIdlePlayerTest : public ::testing::TestWithParam<int> {};

TEST_P(RaceAgainstIdlePlayerTest, TheOpponentWinsWithEveryOpponentAndNeverFlipsOrStalls) {
    const int track = GetParam();
    std::map<std::pair<int, int>, std::uint32_t> seeds;
    for (std::uint32_t s = 1; seeds.size() < kOpponents && s < 10000; ++s)
        if (auto drawn = drawnAfter(s); drawn.first == track) seeds.emplace(drawn, s);
    ASSERT_EQ(seeds.size(), std::size_t(kOpponents));

    Log::setEcho(false);
    Time::reset();
    Input::reset();
    Autopilot::setEngaged(false);
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    Engine& engine = runtime.engine();
    std::set<std::pair<int, int>> raced;

    for (const auto& [combination, seed] : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        runtime.prefs().setInt("Helpfirsrtime", 2); // no first-time help: the countdown runs
        runtime.prefs().setInt("CurrentVehicle", int(seed % 5));
        Random::seed(seed);
        ASSERT_TRUE(engine.loadSceneNow("RaceMode"));
        runtime.frame(kFrame);
        auto* theme = engine.findObjectOfType<RaceModeTheme>();
        ASSERT_NE(theme, nullptr);
        // Read now: the setup goes with the scene when the race ends.
        const int raceTrack = theme->randam, raceOpponent = theme->Newrandam;
        raced.emplace(raceTrack, raceOpponent);
        GameObject* ai = engine.findWithTag("AI");
        ASSERT_NE(ai, nullptr);
        auto* truck = ai->getComponent<Truck>();
        auto* body = ai->getComponent<RigidBody>();
        ASSERT_TRUE(truck && body);

        bool flipped = false;
        double standing = 0, longestStand = 0, t = 0;
        for (; t < 120 && engine.activeSceneName() == "RaceMode"; t += kFrame) {
            runtime.frame(kFrame);
            if (engine.activeSceneName() != "RaceMode" || body->isKinematic) continue;
            flipped = flipped || truck->upsideDown();
            // After the countdown it must keep going until it is stopped at the destination.
            standing = t > 6.0 && std::abs(truck->speed()) < 0.5f ? standing + kFrame : 0.0;
            longestStand = std::max(longestStand, standing);
        }
        std::printf("track %d, opponent %d (seed %u): race lost after %.1f s\n", raceTrack,
                    raceOpponent, seed, t);
        EXPECT_EQ(engine.activeSceneName(), "LevelFail");
        EXPECT_EQ(runtime.prefs().getString("FailedReason"), "You Loss The race...!!");
        EXPECT_FALSE(flipped);
        EXPECT_LT(longestStand, 2.0);
    }
    // Every combination really came up, not just the ones the seeds were meant to give.
    EXPECT_EQ(raced, (std::set<std::pair<int, int>>{{track, 0}, {track, 1}, {track, 2}}));
    Time::reset();
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, RaceAgainstIdlePlayerTest, ::testing::Range(0, kTracks));

} // namespace
} // namespace mh::test
