/*
 * Puts trucks from the shipped data on small purpose-built courses and measures how they stand,
 * drive, brake, slide and reverse. A test first loads a course, which also lets the truck settle
 * on its springs, then sets `truck->input`, advances time and compares positions, speeds and wheel
 * states. The pedals are set once and held while time runs. Loading another course replaces
 * `truck` and `truckObject`, so anything taken from the old scene must not be used afterwards.
 */
#include "TruckCourse.h"
#include "platform/physics/BoxCollider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mh::test {
namespace {

class TruckDrivingTest : public TruckCourse {
protected:
    // Refers into the catalogue that shipped() keeps in a static, so the reference outlives every
    // scene. The mud test takes the first truck as the weak one and the last as the strong one.
    const TruckSettings& first() { return shipped().at(0); }
    const TruckSettings& last() { return shipped().at(shipped().count() - 1); }
    // The wheel children are made while a course loads, so one must be loaded before this is
    // called.
    GameObject& wheelObject(const char* name) { return *truckObject->findChild(name); }
};

TEST_F(TruckDrivingTest, ItStandsLevelOnItsSpringsAndDrivesAndTurnsByItsPedals) {
    flat(first());
    EXPECT_NEAR(position().y, 0.0f, 0.03f);
    // An up.y of 0.999 allows a tilt of about 2.6 degrees; the 0.95 after the turn allows about
    // 18.
    EXPECT_GT(truckObject->transform().up().y, 0.999f);
    for (int i = 0; i < Truck::kWheels; ++i)
        EXPECT_TRUE(truck->wheel(i).contact) << i;

    truck->input.throttle = 1;
    simulate(4.0);
    EXPECT_GT(position().z, 15.0f);
    EXPECT_NEAR(position().x, 0.0f, 0.05f);
    EXPECT_GE(truck->gear(), 2); // the box shifted up on its own
    EXPECT_GT(truck->rpm(), first().engine.idleRpm);

    truck->input.throttle = 0.4f;
    truck->input.steer = 1; // right: toward +x
    simulate(2.0);
    EXPECT_GT(position().x, 3.0f);
    EXPECT_GT(truckObject->transform().up().y, 0.95f); // leans on its springs, stays upright

    truck->input = {};
    truck->input.brake = 1;
    // until() gives -1 when the time runs out, so a result above 0 means the truck slowed down
    // within the 4 s.
    EXPECT_GT(until(4.0, [&] { return truck->speed() < 0.3f; }), 0.0);
}

TEST_F(TruckDrivingTest, TheBrakeHeldAtAStandstillReversesAndTheThrottleGoesForwardAgain) {
    flat(first());
    truck->input.brake = 1;
    simulate(3.0);
    EXPECT_EQ(truck->gear(), -1);
    // Speed is signed along the truck's heading, so reversing reads as negative.
    EXPECT_LT(truck->speed(), -2.0f);
    EXPECT_LT(position().z, -2.0f);
    truck->input = {};
    truck->input.throttle = 1;
    simulate(4.0);
    EXPECT_GE(truck->gear(), 1);
    EXPECT_GT(truck->speed(), 2.0f);
}

TEST_F(TruckDrivingTest, WithNoPedalItHoldsOnASlopeAndTheHandbrakeSwingsTheTail) {
    // Across a 20 % dirt slope, the slope rising toward +z.
    terrain(first(), 120.0f, [](float z) { return 0.2f * z; });
    // Gives the truck time to come to rest before its place is noted; in the 5 s that follow it
    // may creep less than 10 cm.
    simulate(2.0);
    const glm::vec3 parked = position();
    simulate(5.0);
    EXPECT_LT(glm::distance(position(), parked), 0.1f);

    flat(first());
    truck->input.throttle = 1;
    until(20, [&] { return truck->speed() > 12.0f; });
    truck->input = {};
    truck->input.steer = 0.4f;
    simulate(0.3);
    // The yaw rate with the tyres gripping is the baseline. The steering stays at 0.4, so a higher
    // rate later comes from the handbrake.
    const float yawRateGripping = truckObject->getComponent<RigidBody>()->angularVelocity().y;
    truck->input.handbrake = true;
    simulate(0.5);
    EXPECT_GT(std::abs(truck->wheel(2).slipRatio), 0.5f); // the rear wheels lock and slide
    EXPECT_GT(truckObject->getComponent<RigidBody>()->angularVelocity().y, yawRateGripping);
}

TEST_F(TruckDrivingTest, FreezingStopsItDeadAndReleasingDrivesOnFromRest) {
    flat(first());
    truck->input.throttle = 1;
    simulate(3.0);
    auto* body = truckObject->getComponent<RigidBody>();
    body->isKinematic = true;
    // Two steps let the freeze take hold before the place is noted. The throttle stays at 1
    // throughout, and still the position must match exactly.
    simulate(kStep * 2);
    const glm::vec3 frozenAt = position();
    simulate(2.0);
    EXPECT_EQ(position(), frozenAt);
    EXPECT_EQ(truck->speed(), 0.0f);
    body->isKinematic = false;
    simulate(kStep * 2);
    EXPECT_LT(truck->speed(), 1.0f); // from rest, not from the speed it had
    simulate(2.0);
    EXPECT_GT(position().z, frozenAt.z + 3.0f);
}

TEST_F(TruckDrivingTest, WheelsStandOnTheGroundThroughTriggerVolumes) {
    drive(first(), [](Scene& s) {
        GameObject& g = s.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {200, 1, 200};
        GameObject& gate = s.createObject("Gate");
        // The trigger box reaches from y = 0 to y = 2 around the truck's start. If the wheels took
        // it for ground, the truck would not rest at height 0.
        gate.transform().setPosition({0, 1, 0});
        auto& volume = gate.addComponent<BoxCollider>();
        volume.size = {10, 2, 10};
        volume.isTrigger = true;
    });
    EXPECT_NEAR(position().y, 0.0f, 0.03f);
}

TEST_F(TruckDrivingTest, VisualWheelsSteerSpinAndFollowTheSuspension) {
    flat(first());
    GameObject& fl = wheelObject("WheelFL");
    GameObject& rr = wheelObject("WheelRR");
    const float r = first().wheel.radius;
    EXPECT_NEAR(fl.transform().position().y, r, 0.05f); // the tyre touches the ground
    truck->input.throttle = 0.5f;
    truck->input.steer = -1;
    simulate(0.5);
    // Spin turns a wheel about its own x axis and leaves that axis in place, so comparing it with
    // the body's x axis shows the steering alone. A dot product below cos 10° (about 0.985) means
    // more than 10 degrees apart.
    const glm::vec3 axle = fl.transform().rotation() * glm::vec3(1, 0, 0);
    const glm::vec3 body = truckObject->transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_LT(glm::dot(axle, body), std::cos(glm::radians(10.0f))); // front wheel turned
    const glm::vec3 rearAxle = rr.transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_GT(glm::dot(rearAxle, body), 0.999f); // rear wheel straight
    EXPECT_GT(std::abs(truck->wheel(3).angularVelocity), 1.0f);
    const glm::quat spunBefore = rr.transform().localRotation();
    simulate(0.1);
    EXPECT_NE(rr.transform().localRotation(), spunBefore); // it rolls
}

TEST_F(TruckDrivingTest, MudSlowsTheWeakTruckMoreButNeverStopsIt) {
    // 60 m of flat mud from z = 20, entered from rest on dirt.
    static const MudBand mud(20.0f, 80.0f);
    // Returns the seconds from rest to z = 85, or -1 after 120 s, and leaves the lowest speed in
    // `slowest`. Speeds count only from z = 30, 10 m into the mud, so the standing start is left
    // out.
    auto crossing = [&](const TruckSettings& s, float& slowest) {
        terrain(
            s, 160.0f, [](float) { return 0.0f; }, &mud);
        truck->input.throttle = 1;
        slowest = 1e9f;
        return until(120, [&] {
            if (position().z > 30.0f && position().z < 80.0f)
                slowest = std::min(slowest, truck->speed());
            return position().z > 85.0f;
        });
    };
    float weakSlowest = 0, strongSlowest = 0;
    const double weak = crossing(first(), weakSlowest);
    // Has to be read before the next crossing replaces the truck. At z = 85 the rear wheel is past
    // the mud, which ends at 80.
    EXPECT_EQ(truck->wheel(2).surface, SurfaceKind::Dirt);
    const double strong = crossing(last(), strongSlowest);
    ASSERT_GT(weak, 0.0);
    ASSERT_GT(strong, 0.0);
    // If the weak truck needs 20 s, the strong one must do it in under 16.
    EXPECT_LT(strong, weak * 0.8);
    EXPECT_GT(weakSlowest, 1.0f); // it crawls on, never stuck for good
}

TEST_F(TruckDrivingTest, TheSameDriveTwiceEndsInTheSamePlaceAndASavedStateReplaysIt) {
    auto drive60 = [&] {
        terrain(first(), 300.0f, [](float z) { return 2.0f * std::sin(z * 0.05f); });
        truck->input.throttle = 0.8f;
        for (int second = 0; second < 60; ++second) {
            truck->input.steer = std::sin(second * 0.7f);
            // Full brake in seconds 10, 21, 32, 43 and 54, with the throttle still at 0.8.
            // Steering and brake depend only on the second, so both runs get the same input.
            truck->input.brake = second % 11 == 10 ? 1.0f : 0.0f;
            simulate(1.0);
        }
        return truck->saveState();
    };
    const TruckState a = drive60();
    const TruckState b = drive60();
    // Compared exactly: the same input must lead to the very same numbers, not just close ones.
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.wheels[0].spin, b.wheels[0].spin);

    flat(first());
    truck->input.throttle = 1;
    simulate(2.0);
    const TruckState saved = truck->saveState();
    simulate(2.0);
    // From here on `first` is a position and hides the method of that name.
    const glm::vec3 first = position();
    truck->restoreState(saved);
    simulate(2.0);
    // A replay from a saved state may end up to 5 cm off, unlike the two full runs above.
    EXPECT_LT(glm::distance(position(), first), 0.05f);
}

} // namespace
} // namespace mh::test
