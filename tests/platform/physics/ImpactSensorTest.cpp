#include "platform/physics/ImpactSensor.h"

#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// A 1 m crate with a sensor above flat ground, and a wall to drive into at x = 20.
class ImpactSensorTest : public EngineFixture {
protected:
    ImpactSensor* sensor = nullptr;
    RigidBody* body = nullptr;

    void crate(glm::vec3 at) {
        loadScene("S", [&](Scene& s) {
            ground(s);
            box(s, "Wall", {20, 2, 0}, {1, 4, 10}, false);
            GameObject& c = box(s, "Crate", at);
            body = c.getComponent<RigidBody>();
            body->mass = 1000.0f;
            sensor = &c.addComponent<ImpactSensor>();
        });
    }
    /// Runs the time, pushing the crate along x with `force` newtons.
    void run(double seconds, float force = 0.0f) {
        for (int i = 0; i < int(seconds / kStep + 0.5); ++i) {
            if (force != 0.0f) body->addForce({force, 0, 0});
            engine->frame(kStep);
        }
    }
};

TEST_F(ImpactSensorTest, AFallIsAHardLandingAndRestingIsQuiet) {
    crate({0, 6, 0});
    run(0.5);
    EXPECT_EQ(sensor->impacts(), 0) << "falling freely is no impact";
    run(1.5);
    ASSERT_EQ(sensor->impacts(), 1);
    EXPECT_EQ(sensor->lastImpact().kind, Impact::Kind::Landing);
    EXPECT_GT(sensor->lastImpact().speedChange, 5.0f);
    run(2.0);
    EXPECT_EQ(sensor->impacts(), 1) << "lying still is no impact";
}

TEST_F(ImpactSensorTest, DrivingHardIsNoImpactButTheWallIsACrash) {
    crate({0, 0.5f, 0});
    run(0.5);
    const int settled = sensor->impacts();
    // 12 m/s² along the ground, about what a strong truck manages, then on into the wall.
    run(1.0, 12000.0f);
    EXPECT_EQ(sensor->impacts(), settled);
    EXPECT_LT(body->transform().position().x, 15.0f);
    run(2.5, 12000.0f);
    ASSERT_GT(sensor->impacts(), settled);
    EXPECT_EQ(sensor->lastImpact().kind, Impact::Kind::Crash);
}

TEST_F(ImpactSensorTest, PuttingTheBodyElsewhereIsNoImpact) {
    crate({0, 0.5f, 0});
    run(0.5);
    const int settled = sensor->impacts();
    run(1.0, 12000.0f);
    ASSERT_GT(body->velocity().x, 5.0f);
    // A reset: back to the start, at rest.
    body->transform().setPosition({-50, 0.5f, 0});
    body->setVelocity({0, 0, 0});
    run(0.5);
    EXPECT_EQ(sensor->impacts(), settled);
}

} // namespace
} // namespace mh::test
