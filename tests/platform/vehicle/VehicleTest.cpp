/*
 * Tests two users of the vehicle code on one flat yard: a traffic car that steers a truck along
 * waypoints, and a minimap that makes icons for marked objects. yard() builds the ground and the
 * truck, lets the test add its own objects through a callback, and then simulates half a second so
 * the truck rests on its wheels before anything is measured.
 */
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Minimap.h"
#include "platform/vehicle/MinimapIcon.h"
#include "platform/vehicle/TrafficCar.h"
#include "platform/vehicle/Truck.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class VehicleTest : public EngineFixture {
protected:
    // Set by yard(), which must run before position() or any use of the truck.
    GameObject* truckObject = nullptr;
    Truck* truck = nullptr;

    // Input is global, so it is cleared here to keep keys from reaching the next test.
    void TearDown() override { Input::reset(); }

    /// Flat ground and a truck standing at the origin facing +z; `extra` adds to the scene.
    void yard(std::function<void(Scene&)> extra = {}) {
        loadScene("Yard", [&](Scene& s) {
            GameObject& g = s.createObject("Ground");
            g.transform().setPosition({0, -0.5f, 0});
            g.addComponent<BoxCollider>().size = {1000, 1, 1000};
            truckObject = &s.createObject("Truck");
            truck = &truckObject->addComponent<Truck>();
            // Called last, so the callback can already add components to truckObject or tag it.
            if (extra) extra(s);
        });
        simulate(0.5); // settle
    }
    glm::vec3 position() const { return truckObject->transform().position(); }
};

TEST_F(VehicleTest, ATrafficCarDrivesItsPathOnlyWhileSwitchedOn) {
    TrafficCar* ai = nullptr;
    yard([&](Scene& s) {
        auto& track = s.createObject("Track").addComponent<WaypointPath>();
        track.points = {{0, 0, 30}, {30, 0, 60}};
        ai = &truckObject->addComponent<TrafficCar>();
        // Switched off before the scene first runs, so the truck also settles without being
        // driven.
        ai->setEnabled(false);
    });
    simulate(2.0);
    EXPECT_NEAR(glm::length(position()), 0.0f, 0.05f); // off: it stands

    ai->setEnabled(true);
    simulate(12.0);
    EXPECT_TRUE(ai->finished());
    // The path may end a little short of or past its last point, so 10 m is allowed; the stop
    // itself is checked three seconds later.
    EXPECT_LT(glm::distance(position(), glm::vec3(30, 0, 60)), 10.0f);
    simulate(3.0);
    EXPECT_NEAR(truck->speed(), 0.0f, 0.1f); // stopped at the end

    // Switched off mid-drive, it lets go and rolls to a stop.
    ai->waypoint = 0;
    // Going back to waypoint 0 gives the finished car somewhere to drive, so it is under way when
    // it is switched off.
    simulate(1.0);
    ai->setEnabled(false);
    // No frame runs in between, so switching off itself must release the pedal.
    EXPECT_EQ(truck->input.throttle, 0.0f);
    simulate(10.0); // no pedal: engine braking and the ground's rolling resistance
    EXPECT_NEAR(truck->speed(), 0.0f, 0.1f);
}

TEST_F(VehicleTest, TheMinimapGivesEachMarkedObjectANamedIconInOrder) {
    Minimap* map = nullptr;
    yard([&](Scene& s) {
        truckObject->setTag("Vehicle");
        map = &s.createObject("Minimap").addComponent<Minimap>();
        map->range = 100;
        // The targets stand at x = 0, 50 and 100, the last exactly at the map's range from the
        // truck's side of the yard.
        for (int i = 0; i < 3; ++i) {
            GameObject& target = s.createObject("Target" + std::to_string(i + 1));
            target.transform().setPosition({50.0f * i, 0, 0});
            map->marked.emplace_back(target);
        }
    });
    // The icons share one name, so a search by name gives the first of them, which must belong to
    // the first target.
    GameObject* first = engine->find(Minimap::kIconName);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getComponent<MinimapIcon>()->target->name(), "Target1");
    EXPECT_EQ(map->gameObject().children().size(), 3u);
    auto* far = map->gameObject().children()[2]->getComponent<MinimapIcon>();
    // 100 m over a range of 100 gives 1.0, the rim of the map, and the rim still counts as in
    // range.
    EXPECT_NEAR(far->mapPosition.x, 1.0f, 0.01f);
    EXPECT_TRUE(far->inRange);

    engine->destroy(*first);
    // The frame lets the removal take effect; the same search must then give the second icon.
    frames(1);
    EXPECT_EQ(engine->find(Minimap::kIconName)->getComponent<MinimapIcon>()->target->name(),
              "Target2");
}

} // namespace
} // namespace mh::test
