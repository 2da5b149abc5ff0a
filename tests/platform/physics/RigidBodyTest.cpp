/*
 * Runs rigid bodies through the engine and compares them with simple mechanics: free fall, resting
 * heights and constant speed. Most tests load a scene with ground and a crate, change something
 * from code (position, flags, active state), simulate, then read the transform back. The final
 * tests cover repeatability and the life of the PhysicsWorld, which comes and goes with scenes
 * that use physics and belongs to the engine.
 */
#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class RigidBodyTest : public EngineFixture {
protected:
    // Points into the loaded scene; each load that builds a crate sets it anew.
    GameObject* crate = nullptr;
    void fallingCrate(float height = 5.0f) {
        loadScene("S", [&](Scene& s) {
            ground(s);
            crate = &box(s, "Crate", {0, height, 0});
        });
    }
    float y() const { return crate->transform().position().y; }
};

TEST_F(RigidBodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
    fallingCrate();
    simulate(0.5);
    // Free fall: 5 − ½·9.81·0.5² ≈ 3.77 m (the integrator drops a little ahead).
    EXPECT_NEAR(y(), 3.77f, 0.12f);
    // Half a second of gravity gives about 9.81 * 0.5 = 4.9 m/s downward.
    EXPECT_LT(crate->getComponent<RigidBody>()->velocity().y, -4.5f);
    simulate(3.0);
    // A 1 m crate rests with its centre half a metre above the ground.
    EXPECT_NEAR(y(), 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(crate->getComponent<RigidBody>()->velocity()), 0.0f, 0.05f);
}

TEST_F(RigidBodyTest, FreezingStopsTheBodyAtOnceAndUnfreezingLetsItFallAgain) {
    // High enough that the crate is still in the air through both falls, so the ground never
    // affects the numbers.
    fallingCrate(20.0f);
    simulate(0.5);
    auto* rb = crate->getComponent<RigidBody>();
    rb->isKinematic = true;
    float frozenAt = y();
    // Read before another step runs: setting the flag must already make the velocity zero.
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
    simulate(1.0);
    EXPECT_EQ(y(), frozenAt);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

    rb->isKinematic = false;
    simulate(0.3);
    // It starts again from rest: about ½·9.81·0.3² ≈ 0.44 m lower, not the speed it had.
    EXPECT_NEAR(frozenAt - y(), 0.44f, 0.1f);
}

TEST_F(RigidBodyTest, MovingTheObjectByCodeMovesItsBody) {
    fallingCrate(0.5f);
    simulate(1.0);
    crate->transform().setPosition({10, 5, 0});
    simulate(0.2);
    EXPECT_NEAR(crate->transform().position().x, 10.0f, 1e-3f);
    // From 5 m, 0.2 s of falling costs about 0.2 m. Landing in this narrow band shows that the
    // body took the new height and fell on from there.
    EXPECT_LT(y(), 5.0f);
    EXPECT_GT(y(), 4.5f);
    simulate(3.0);
    EXPECT_NEAR(y(), 0.5f, 0.05f);

    // A frozen body moved by code stays where it is put.
    auto* rb = crate->getComponent<RigidBody>();
    rb->isKinematic = true;
    crate->transform().setPosition({-4, 8, 2});
    simulate(0.5);
    EXPECT_EQ(crate->transform().position(), glm::vec3(-4, 8, 2));
}

TEST_F(RigidBodyTest, AHiddenBodyLeavesTheWorldAndReturnsWhereItWasPlaced) {
    GameObject* stack = nullptr;
    loadScene("S", [&](Scene& s) {
        ground(s);
        crate = &box(s, "Crate", {0, 0.5f, 0});
        stack = &box(s, "Stack", {0, 3, 0});
    });
    simulate(2.0);
    // The stack's centre sits at the crate's 1 m height plus its own half metre.
    EXPECT_NEAR(stack->transform().position().y, 1.5f, 0.05f); // on top of the crate

    crate->setActive(false);
    simulate(1.0);
    EXPECT_NEAR(stack->transform().position().y, 0.5f, 0.05f); // fell into the gap

    // Moved while hidden: on its return the body must take up this place, not the one it left.
    crate->transform().setPosition({5, 0.5f, 0});
    crate->setActive(true);
    simulate(1.0);
    EXPECT_NEAR(crate->transform().position().x, 5.0f, 0.01f);
    EXPECT_NEAR(y(), 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, CollidersShownOrHiddenInPlayJoinOrLeaveWhatTheyBelongTo) {
    GameObject* shelf = nullptr;
    GameObject* wheel = nullptr;
    loadScene("S", [&](Scene& s) {
        ground(s);
        shelf = &box(s, "Shelf", {0, 2, 0}, {3, 0.2f, 3}, false);
        shelf->setActive(false);
        crate = &box(s, "Crate", {0, 5, 0});
        // Holds the crate in the air until the shelf and wheel are shown, so the fall starts with
        // both in place.
        crate->getComponent<RigidBody>()->isKinematic = true;
        wheel = &crate->addChild("Wheel");
        wheel->transform().setLocalPosition({0, -1.0f, 0});
        wheel->addComponent<SphereCollider>().radius = 0.5f;
        wheel->setActive(false);
    });
    simulate(0.2);
    shelf->setActive(true);
    wheel->setActive(true);
    crate->getComponent<RigidBody>()->isKinematic = false;
    simulate(2.0);
    // The shelf's top is at 2 + 0.1 = 2.1, and the wheel reaches 1 + 0.5 = 1.5 below the crate's
    // origin, giving 3.6.
    EXPECT_NEAR(y(), 3.6f, 0.05f); // the wheel on the shelf

    // The crate is at rest by now, so losing the wheel must set it moving again; it drops 1 m
    // until its own half-metre box meets the shelf.
    wheel->setActive(false);
    simulate(1.5);
    EXPECT_NEAR(y(), 2.6f, 0.05f); // the crate's own box on the shelf

    // The same for a support: hiding the shelf must let the resting crate fall to the ground.
    shelf->setActive(false);
    simulate(1.5);
    EXPECT_NEAR(y(), 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, VelocitySetByCodeAndRotationLocks) {
    loadScene("S", [&](Scene& s) {
        ground(s);
        crate = &box(s, "Crate", {0, 0.5f, 0});
        auto& rb = *crate->getComponent<RigidBody>();
        // Without gravity or friction nothing slows the slide, so 3 m/s for 1 s should cover 3 m.
        rb.useGravity = false;
        rb.freezeRotationX = rb.freezeRotationZ = true;
        crate->getComponent<BoxCollider>()->friction = 0;
    });
    auto* rb = crate->getComponent<RigidBody>();
    rb->setVelocity({3, 0, 0});
    // Spin is asked for on three axes, but the locks on X and Z must leave just the 1 rad/s about
    // Y.
    rb->setAngularVelocity({2, 1, 2});
    simulate(1.0);
    EXPECT_NEAR(crate->transform().position().x, 3.0f, 0.1f);
    EXPECT_NEAR(rb->angularVelocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 0.1f);
}

TEST_F(RigidBodyTest, ABodyIsBuiltFromTheCollidersOfItsChildren) {
    loadScene("S", [&](Scene& s) {
        ground(s);
        crate = &s.createObject("Truck");
        crate->transform().setPosition({0, 3, 0});
        // The truck has no collider of its own, so its shape has to come from the wheel below it.
        crate->addComponent<RigidBody>();
        GameObject& wheel = crate->addChild("Wheel");
        wheel.transform().setLocalPosition({0, -1.0f, 0});
        wheel.addComponent<SphereCollider>().radius = 0.5f;
    });
    simulate(3.0);
    // Rests on its child sphere: origin 1.5 m above the ground.
    EXPECT_NEAR(y(), 1.5f, 0.05f);
}

TEST_F(RigidBodyTest, TheSameSceneRunsTheSameWayTwice) {
    auto run = [&] {
        loadScene("S", [&](Scene& s) {
            ground(s);
            // Each crate starts 1.2 m above the last and shifted sideways, so they fall, collide
            // off centre and give the solver uneven contacts to repeat.
            for (int i = 0; i < 4; ++i)
                box(s, "Crate" + std::to_string(i), {0.3f * i, 1.0f + 1.2f * i, 0.1f * i});
        });
        simulate(2.0);
        std::vector<glm::vec3> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(engine->find("Crate" + std::to_string(i))->transform().position());
        return out;
    };
    auto first = run();
    // Compared exactly, without a tolerance: the second run reloads the scene and must reproduce
    // the same floats.
    EXPECT_EQ(run(), first);
}

TEST_F(RigidBodyTest, TheWorldLastsAsLongAsTheSceneHasPhysics) {
    EXPECT_EQ(PhysicsWorld::current(), nullptr);
    fallingCrate();
    EXPECT_NE(PhysicsWorld::current(), nullptr);
    // An object alone is not enough to keep the world; this scene has no collider or body.
    loadScene("Empty", [](Scene& s) { s.createObject("Nothing"); });
    EXPECT_EQ(PhysicsWorld::current(), nullptr);
    frames(2); // no step runs on a world that has gone
}

TEST_F(RigidBodyTest, TheWorldIsTheEnginesAndGoesWithIt) {
    fallingCrate();
    ASSERT_NE(PhysicsWorld::current(), nullptr);
    EXPECT_EQ(engine->physicsWorldSlot().get(), PhysicsWorld::current());
    // Destroying the engine must clear the current world too. The crate pointer is stale from here
    // until fallingCrate() sets it again.
    engine.reset();
    EXPECT_EQ(PhysicsWorld::current(), nullptr);
    // A new engine, maybe at the old one's address, starts with no world and builds its own.
    engine = std::make_unique<Engine>(registry);
    EXPECT_EQ(PhysicsWorld::current(), nullptr);
    fallingCrate();
    simulate(2.0);
    EXPECT_NEAR(y(), 0.5f, 0.05f);
}

} // namespace
} // namespace mh::test
