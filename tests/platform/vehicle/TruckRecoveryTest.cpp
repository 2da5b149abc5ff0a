/*
 * Runs a player's truck in a small walled yard and checks when TruckRecovery puts it back, where
 * it lands and which way it then faces. A test calls yard() first, because that fills the pointers
 * the other helpers read, and then advances time with play(). Input is global state stepped
 * together with the engine, so a pressed key stays down across play() calls until it is released
 * or reset.
 */
#include "platform/vehicle/TruckRecovery.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/PlayerController.h"
#include "platform/vehicle/Truck.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// Flat ground, a wall across the way ahead, two goals tagged "Checkpoint" to the north and a
/// player's truck at the origin, set up as `pose` says.
class TruckRecoveryTest : public EngineFixture {
protected:
    GameObject* truckObject = nullptr;
    Truck* truck = nullptr;
    TruckRecovery* recovery = nullptr;

    // A key still held at the end of a test, or left down by a failed one, would otherwise drive
    // the next test's truck.
    void TearDown() override { Input::reset(); }

    // glm::quat takes w first, so the default is no rotation: the truck stands upright facing +z,
    // the wall and north.
    void yard(glm::quat rotation = glm::quat(1, 0, 0, 0), float height = 0.3f) {
        loadScene("Yard", [&](Scene& s) {
            GameObject& g = s.createObject("Ground");
            g.transform().setPosition({0, -0.5f, 0});
            g.addComponent<BoxCollider>().size = {400, 1, 400};
            GameObject& wall = s.createObject("Wall");
            // The wall's near face is at z = 24.5 and it spans x from -20 to 20, so the goals at x
            // = 30 lie beyond its end.
            wall.transform().setPosition({0, 2, 25});
            wall.addComponent<BoxCollider>().size = {40, 4, 1};
            for (auto [name, at] :
                 {std::pair{"First", glm::vec3(30, 0, 0)}, {"Second", glm::vec3(30, 0, 60)}}) {
                GameObject& goal = s.createObject(name);
                goal.setTag("Checkpoint");
                goal.transform().setPosition(at);
            }
            truckObject = &s.createObject("Truck");
            truckObject->transform().setPosition({0, height, 0});
            truckObject->transform().setRotation(rotation);
            truckObject->addComponent<DriveGoals>().goalTags = {"Checkpoint"};
            truckObject->addComponent<PlayerController>();
            truck = &truckObject->addComponent<Truck>();
            recovery = &truckObject->addComponent<TruckRecovery>();
        });
    }
    void play(double seconds) {
        // The small margin absorbs rounding in the summed t, which could otherwise add one step
        // too many.
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            Input::beginFrame(kStep);
            engine->frame(kStep);
        }
    }
    glm::vec3 position() const { return truckObject->transform().position(); }
    float yaw() const { return eulerFromQuat(truckObject->transform().rotation()).y; }
};

TEST_F(TruckRecoveryTest, OnItsRoofForThreeSecondsItIsPutBackAtItsStartFacingTheGoal) {
    // Half a turn about z puts the wheels up; the extra height leaves room for the roof above the
    // ground.
    yard(angleAxis(180.0f, {0, 0, 1}), 2.0f);
    play(2.5);
    EXPECT_TRUE(truck->upsideDown());
    EXPECT_EQ(recovery->recoveries(), 0) << "not before three seconds";
    // Four seconds in all, so the three seconds on the roof are over even after the short drop.
    play(1.5);
    EXPECT_EQ(recovery->recoveries(), 1);
    play(1.0);
    EXPECT_FALSE(truck->upsideDown());
    EXPECT_LT(glm::length(glm::vec2(position().x, position().z)), 0.5f);
    // From the origin to (30, 0, 0) is straight along +x, which is a yaw of 90 degrees; north,
    // along +z, is 0.
    EXPECT_NEAR(yaw(), 90.0f, 3.0f) << "facing the first goal, to the east";
}

TEST_F(TruckRecoveryTest, TheResetKeyPutsItBackAtTheLastGoalPassedFacingTheNext) {
    yard();
    play(0.5);
    // With the first goal hidden, the second at (30, 0, 60) is next, straight north of the first.
    engine->find("First")->setActive(false); // the level takes a goal once it is driven through
    play(0.5);
    Input::pressKey("R");
    play(0.1);
    Input::releaseKey("R");
    play(1.0);
    EXPECT_EQ(recovery->recoveries(), 1);
    EXPECT_LT(glm::distance(glm::vec2(position().x, position().z), glm::vec2(30, 0)), 0.5f);
    EXPECT_NEAR(yaw(), 0.0f, 3.0f) << "facing the second goal, to the north";
}

TEST_F(TruckRecoveryTest, StuckAgainstAWallWithTheGasHeldItIsPutBack) {
    yard();
    Input::pressKey("W"); // straight at the wall
    play(5.0);
    // Five seconds in, the truck has pushed for only about 1.5 s; the next three seconds bring
    // that to about 4.5 s.
    EXPECT_EQ(recovery->recoveries(), 0) << "at the wall only since about 3.5 s";
    play(3.0);
    EXPECT_GE(recovery->recoveries(), 1);
    // Letting go is not being stuck: a truck at rest stays where it is.
    Input::releaseKey("W");
    // Counted after the key is up, so only recoveries made while the truck is left alone would
    // change it.
    const int before = recovery->recoveries();
    play(5.0);
    EXPECT_EQ(recovery->recoveries(), before);
}

} // namespace
} // namespace mh::test
