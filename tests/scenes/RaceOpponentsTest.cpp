/*
 * Checks how readOpponents turns the "opponents" list of a race's JSON into a fixed number of
 * opponents, each with a truck index and a pace. The caller passes the file name that starts each
 * log line, the number of opponents wanted and the number of trucks. Input that is wrong never
 * shortens the result: the default stays and one line is logged, so the tests check the values and
 * the captured log together.
 */
#include "scenes/RaceOpponents.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

using gameplay::readOpponents;
using nlohmann::json;

// Valid trucks run from 0 to 4; the expected messages below spell out that range and must change
// with this number.
constexpr int kTrucks = 5;

TEST(RaceOpponentsTest, EachOpponentTakesItsTruckAndPaceFromTheFile) {
    LogCapture log;
    const json data = json::parse(R"({"opponents": [
        {"truck": 4, "cruiseSpeed": 12.5, "cornerAcceleration": 3, "braking": 5},
        {"truck": 0},
        {"cruiseSpeed": 16}]})");
    const auto opponents = readOpponents("race.json", data, 3, kTrucks);
    ASSERT_EQ(opponents.size(), 3u);
    EXPECT_EQ(opponents[0].truck, 4);
    EXPECT_FLOAT_EQ(opponents[0].pace.cruiseSpeed, 12.5f);
    EXPECT_FLOAT_EQ(opponents[0].pace.cornerAcceleration, 3.0f);
    EXPECT_FLOAT_EQ(opponents[0].pace.braking, 5.0f);
    // What an entry leaves out is the traffic car's own.
    EXPECT_EQ(opponents[1].truck, 0);
    EXPECT_FLOAT_EQ(opponents[1].pace.cruiseSpeed, PursuitSettings{}.cruiseSpeed);
    // An entry without a truck takes its own place in the list, here index 2.
    EXPECT_EQ(opponents[2].truck, 2);
    EXPECT_FLOAT_EQ(opponents[2].pace.cruiseSpeed, 16.0f);
    // Left-out keys are allowed, so defaults taken for them log nothing.
    EXPECT_TRUE(log.lines().empty());
}

TEST(RaceOpponentsTest, ABadValueIsOneLineAndKeepsItsDefault) {
    struct Case {
        const char* entry;
        const char* line;
    };
    const Case cases[] = {
        {R"({"truck": 5})",
         "race.json: opponents[0].truck is not a truck from 0 to 4; it drives truck 0."},
        {R"({"truck": -1})",
         "race.json: opponents[0].truck is not a truck from 0 to 4; it drives truck 0."},
        {R"({"truck": "big"})",
         "race.json: opponents[0].truck is not a truck from 0 to 4; it drives truck 0."},
        {R"({"cruiseSpeed": 400})",
         "race.json: opponents[0].cruiseSpeed is not a number from 2 to 40; the default is kept."},
        {R"({"braking": null})",
         "race.json: opponents[0].braking is not a number from 0.5 to 15; the default is kept."},
        {R"(7)", "race.json: opponents[0] is not an object; the opponent keeps its defaults."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A fresh capture for each case keeps one case's line out of the next one's count.
        LogCapture log;
        const json data = {{"opponents", json::array({json::parse(c.entry)})}};
        const auto opponents = readOpponents("race.json", data, 1, kTrucks);
        ASSERT_EQ(opponents.size(), 1u);
        EXPECT_EQ(opponents[0].truck, 0);
        // A value out of range is dropped, not clamped: 400 gives the default speed, not the limit
        // of 40.
        EXPECT_FLOAT_EQ(opponents[0].pace.cruiseSpeed, PursuitSettings{}.cruiseSpeed);
        EXPECT_FLOAT_EQ(opponents[0].pace.braking, PursuitSettings{}.braking);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST(RaceOpponentsTest, WithoutAListEveryOpponentDrivesTheTruckOfItsPlace) {
    LogCapture log;
    // No list, a string in its place, and a null document: all three give trucks 0, 1 and 2, but
    // only the string is logged.
    for (const json& data : {json::object(), json{{"opponents", "three"}}, json()}) {
        const auto opponents = readOpponents("race.json", data, 3, kTrucks);
        ASSERT_EQ(opponents.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(opponents[std::size_t(i)].truck, i);
    }
    // Fewer trucks than opponents: the last truck stands in.
    EXPECT_EQ(readOpponents("race.json", json::object(), 3, 2)[2].truck, 1);
    // Only the list that is not one is a fault.
    ASSERT_EQ(log.lines().size(), 1u);
    // The capture spans all four calls above, so the single line also proves the others silent.
    EXPECT_TRUE(
        log.contains("race.json: \"opponents\" is not a list; every opponent keeps its defaults."));
}

} // namespace
} // namespace mh::test
