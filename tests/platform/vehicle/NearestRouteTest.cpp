#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/TrafficCar.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/WaypointPath.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

using NearestRouteTest = EngineFixture;

// An opponent's truck carries both: its goals' route (where it is put back after a roll) and its
// driver's path must be the same line, the one it stands beside seen from above.
TEST_F(NearestRouteTest, AnOpponentsRouteAndPathAreTheLineNearestOnTheGroundNotInHeight) {
    WaypointPath *level = nullptr, *bridge = nullptr;
    DriveGoals* goals = nullptr;
    TrafficCar* ai = nullptr;
    loadScene("Crossing", [&](Scene& s) {
        GameObject& g = s.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {200, 1, 200};
        // Level with the truck, 14 m off: the nearest in space.
        level = &s.createObject("Level").addComponent<WaypointPath>();
        level->points = {{14, 0, 0}, {14, 0, 40}};
        // Over a bridge 20 m up but 8 m off on the ground; its start, on the ground, is 16 m off.
        bridge = &s.createObject("Bridge").addComponent<WaypointPath>();
        bridge->points = {{8, 0, -14}, {8, 20, 0}, {8, 20, 40}};

        GameObject& truck = s.createObject("Truck");
        goals = &truck.addComponent<DriveGoals>();
        goals->nearestPathAsRoute = true;
        truck.addComponent<Truck>();
        ai = &truck.addComponent<TrafficCar>();
    });
    simulate(0.1);

    EXPECT_EQ(goals->route.get(), bridge);
    EXPECT_EQ(ai->path.get(), bridge);
    EXPECT_EQ(ai->waypoint, 1); // the bridge point beside it, not the ground one nearer in space
}

} // namespace
} // namespace mh::test
