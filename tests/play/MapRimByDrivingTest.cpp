#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/store/Prefs.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckRecovery.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace mh::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
// The heaviest and fastest truck of the shop: if any truck could leave the map, it would.
constexpr int kTruck = 4;

/// A drive at a map's edge: the scene, the start it draws (a race track or a free-roam start
/// point, each the first draw of the scene's random source) and the heading held to the edge.
struct Edge {
    const char* name;
    const char* scene;
    int start;
    float heading; // degrees about y, 0 toward +z
};

// The seed after which the first whole number drawn from 0 to 8 is `start`.
std::uint32_t seedFor(int start) {
    for (std::uint32_t s = 1;; ++s) {
        std::mt19937 rng(s);
        if (std::uniform_int_distribution<int>(0, 8)(rng) == start) return s;
    }
}

class MapRimByDrivingTest : public ::testing::TestWithParam<Edge> {};

/// Full throttle held, the wheel turned only to hold the heading: the truck drives off its
/// start and up the rim until it runs out of speed, on the ground and on the map all the way,
/// and is never put back on the way.
TEST_P(MapRimByDrivingTest, TheHeaviestTruckAtFullThrottleStaysOnTheMap) {
    const Edge edge = GetParam();
    Log::setEcho(false);
    Time::reset();
    Input::reset();
    Autopilot::setEngaged(false);
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    Engine& engine = runtime.engine();
    game.prepareProfile(edge.scene, 1);
    Prefs::setInt(prefkeys::CurrentVehicle, kTruck);
    Random::seed(seedFor(edge.start));
    ASSERT_TRUE(engine.loadSceneNow(edge.scene));
    runtime.frame(kFrame);
    GameObject* player = engine.findWithTag("Vehicle");
    GameObject* ground = engine.find("Ground");
    ASSERT_TRUE(player && ground);
    auto* truck = player->getComponent<Truck>();
    auto* recovery = player->getComponent<TruckRecovery>();
    auto* terrain = ground->getComponent<Terrain>();
    ASSERT_TRUE(truck && recovery && terrain && terrain->map);
    const TerrainMap& map = *terrain->map;
    const glm::vec2 lo = map.settings().origin, hi = lo + map.settings().size;
    const glm::vec3 start = player->transform().position();

    float nearestEdge = 1e9f, lowest = 1e9f, highest = start.y;
    double standing = 0, rollingBack = 0, t = 0;
    for (; t < 45 && standing < 1.5 && rollingBack < 1.0; t += kFrame) {
        const float yaw = eulerFromQuat(player->transform().rotation()).y;
        const float off = std::remainder(edge.heading - yaw, 360.0f);
        Input::holdAxis("Vertical", 1.0f);
        Input::holdAxis("Horizontal", std::clamp(off / 25.0f, -1.0f, 1.0f));
        runtime.frame(kFrame);
        ASSERT_EQ(engine.activeSceneName(), edge.scene);
        const glm::vec3 at = player->transform().position();
        nearestEdge = std::min({nearestEdge, at.x - lo.x, hi.x - at.x, at.z - lo.y, hi.y - at.z});
        lowest = std::min(lowest, at.y - map.height(at.x, at.z));
        highest = std::max(highest, at.y);
        // Held at the start by the countdown, then driving until it stands on the rim or, out
        // of speed high on it, starts back down (where a tumble is no way off the map).
        const bool moved = glm::length(at - start) > 5.0f;
        standing = moved && std::abs(truck->speed()) < 0.5f ? standing + kFrame : 0.0;
        const bool climbed = at.y - start.y > 10.0f;
        rollingBack = climbed && truck->speed() < 0.0f ? rollingBack + kFrame : 0.0;
    }
    Input::reset();
    const glm::vec3 end = player->transform().position();
    std::printf("%s: truck %d stood %.0f m from the edge at %.0f, %.0f after %.1f s, "
                "%.1f m above its start at most, at least %.2f m over the ground\n",
                edge.name, kTruck, nearestEdge, end.x, end.z, t, highest - start.y, lowest);
    EXPECT_EQ(recovery->recoveries(), 0);
    EXPECT_GT(nearestEdge, 0.0f);
    // The truck's origin is at its wheels' feet: on a slope the ground beneath it is a little
    // higher, but never a metre.
    EXPECT_GT(lowest, -1.0f);
    // It did drive up the rim, not stop short of it against something else.
    EXPECT_LT(nearestEdge, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOpenMap, MapRimByDrivingTest,
    ::testing::Values(Edge{"free roam, north lane", "FreeMode", 8, 0.0f},
                      Edge{"race, east of the rock garden", "RaceMode", 7, 90.0f}),
    [](const ::testing::TestParamInfo<Edge>& info) { return std::string(info.param.scene); });

} // namespace
} // namespace mh::test
