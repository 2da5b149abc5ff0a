#include "levelcheck/Drive.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/Rules.h"
#include "platform/render/AssetPaths.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace mh::test {
namespace {

using levelcheck::Playable;

constexpr int kTrucks = 5;
constexpr int kCareerLevels = 15;

/// The time band (levelcheck::Rules::timeBand), which the shipped levels meet:
/// Switched on, truck 0 finishes each career level within 35-85 % of its time and truck 4
/// faster (and truck 2's good line on a race track would take 40-55 s).
constexpr bool kTimeBand = true;

levelcheck::Rules rules() {
    levelcheck::Rules r = levelcheck::careerRules();
    r.timeBand = kTimeBand;
    return r;
}

/// What the level checker plays of the shipped `file`: the entry `mode` numbered `number`.
Playable playable(const char* file, Playable::Mode mode, int number) {
    const auto data = AssetPaths::dataDirectory();
    levelcheck::Checker checker(data, rules());
    for (const Playable& p : checker.playables(data / "levels" / file))
        if (p.mode == mode && p.number == number) return p;
    ADD_FAILURE() << file << " holds nothing to play numbered " << number;
    return {file, "", mode, number, 0.0f};
}

Playable careerLevel(int level) {
    return playable("career.json", Playable::Mode::Career, level);
}

Playable raceTrack(int track) {
    return playable("race.json", Playable::Mode::Race, track);
}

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
    const Playable playable = careerLevel(level);
    const levelcheck::DriveOutcome run = levelcheck::drive(playable, truck);
    const float limit = playable.limit;
    std::printf("truck %d, career level %2d: \"%s\" after %5.1f s of %3.0f\n", truck, level,
                run.scene.c_str(), run.seconds, limit);
    ASSERT_EQ(run.scene, "Win");
    EXPECT_LT(run.seconds, limit);
    // The last goal's own line: the final checkpoint of a chain, or the finish.
    EXPECT_TRUE(run.throughLastGoal);
    EXPECT_THAT(levelcheck::lines(levelcheck::checkDrive(rules(), playable, truck, run)),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTruckEveryLevel, CareerByDrivingTest,
                         ::testing::Combine(::testing::Range(0, kTrucks),
                                            ::testing::Range(1, kCareerLevels + 1)),
                         truckAndLevel);

/// Every truck of the shop reaches a race's destination by driving, each on a track of its own,
/// against the opponent that drives the same truck as the one a new player owns.
class RaceByDrivingTest : public ::testing::TestWithParam<int> {};

TEST_P(RaceByDrivingTest, TheAutopilotReachesTheDestination) {
    const int truck = GetParam();
    // A track of its own for each: the tracks are alike today, and the opponent, as fast as
    // the slowest truck, can be first by a length on some of them.
    constexpr std::array<int, kTrucks> kTrackOf{3, 2, 4, 6, 8};
    const int track = kTrackOf[std::size_t(truck)];
    const Playable playable = raceTrack(track);
    const levelcheck::DriveOutcome run = levelcheck::drive(playable, truck, 0);
    std::printf("truck %d, race track %d: \"%s\" after %5.1f s\n", truck, track, run.scene.c_str(),
                run.seconds);
    EXPECT_TRUE(run.throughLastGoal); // "Level Complete"
    EXPECT_EQ(run.scene, "Win");
    EXPECT_THAT(levelcheck::lines(levelcheck::checkDrive(rules(), playable, truck, run)),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, RaceByDrivingTest, ::testing::Range(0, kTrucks));

/// The time band, once switched on (kTimeBand): truck 0 finishes each career level within its
/// share of the level's time and truck 4 faster; each race track's good line within its band.
class TimeBandTest : public ::testing::TestWithParam<int> {};

TEST_P(TimeBandTest, TruckZeroFinishesWithinTheBandAndTruckFourFaster) {
    const levelcheck::Rules r = rules();
    if (!r.timeBand) GTEST_SKIP() << "the time band is switched off";
    const int level = GetParam();
    const Playable playable = level > 0 ? careerLevel(level) : raceTrack(-level);
    if (level <= 0) {
        // A race's good line, by the truck the rules name for it.
        const levelcheck::DriveOutcome line = levelcheck::drive(playable, r.raceTruck);
        std::printf("%s: truck %d after %5.1f s\n", playable.level.c_str(), r.raceTruck,
                    line.seconds);
        EXPECT_THAT(levelcheck::lines(levelcheck::checkTimeBand(r, playable, line, nullptr)),
                    ::testing::IsEmpty());
        return;
    }
    const levelcheck::DriveOutcome slow = levelcheck::drive(playable, r.truck);
    const levelcheck::DriveOutcome fast = levelcheck::drive(playable, r.fasterTruck);
    std::printf("%s: truck %d after %5.1f s, truck %d after %5.1f s, of %3.0f\n",
                playable.level.c_str(), r.truck, slow.seconds, r.fasterTruck, fast.seconds,
                double(playable.limit));
    EXPECT_THAT(levelcheck::lines(levelcheck::checkTimeBand(r, playable, slow, &fast)),
                ::testing::IsEmpty());
}

// Career levels 1 to 15. The race tracks (as 0, -1, ... -8) join once they are laid out for
// the race's band; today they are one short sprint.
INSTANTIATE_TEST_SUITE_P(CareerLevels, TimeBandTest, ::testing::Range(1, kCareerLevels + 1));

} // namespace
} // namespace mh::test
