/*
 * Drives a CharacterController through small physics scenes and checks where it ends up. walker()
 * builds the scene and sets cc, then walk() alternates engine frames with simpleMove calls, and
 * the tests read the position, velocity and grounded state. The last test builds its own scene
 * without colliders and calls move() directly.
 */
#include "platform/physics/CharacterController.h"

#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class CharacterControllerTest : public EngineFixture {
protected:
    // Points into the loaded scene, so it is set again by each load and must not be used before
    // one.
    CharacterController* cc = nullptr;
    /// A walker standing on flat ground at the origin (capsule 2 m tall, centred 1 m up).
    void walker(std::function<void(Scene&)> extra = {}) {
        loadScene("S", [&](Scene& s) {
            ground(s);
            GameObject& rig = s.createObject("Rig");
            rig.transform().setPosition({0, 1.0f, 0});
            cc = &rig.addComponent<CharacterController>();
            // Runs last, inside the same load, so a test's obstacles are there from the first
            // frame.
            if (extra) extra(s);
        });
    }
    glm::vec3 position() const { return cc->transform().position(); }
    void walk(glm::vec3 speed, double seconds) {
        // Adding 0.5 rounds to the nearest count; plain truncation could lose a step when the
        // division lands just under a whole number.
        int n = int(seconds / kStep + 0.5);
        for (int i = 0; i < n; ++i) {
            engine->frame(kStep);
            cc->simpleMove(speed);
        }
    }
};

TEST_F(CharacterControllerTest, WalksOnTheGroundAtTheGivenSpeed) {
    walker();
    walk({2, 5, 0}, 1.0); // the vertical part of the speed is ignored
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(position().x, 2.0f, 0.05f);
    EXPECT_NEAR(position().y, 1.0f, 0.1f);
    EXPECT_NEAR(cc->velocity().x, 2.0f, 0.05f);
}

TEST_F(CharacterControllerTest, FallsUnderGravityUntilItLands) {
    walker();
    cc->transform().setPosition({0, 6, 0});
    walk({0, 0, 0}, 0.5);
    EXPECT_FALSE(cc->isGrounded());
    // Half a second of free fall drops 0.5 * 9.81 * 0.25 = 1.23 m, leaving the walker near 4.77.
    EXPECT_NEAR(position().y, 6.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    // The 5 m drop takes about 1.01 s, so 2 s in total is enough to land.
    walk({0, 0, 0}, 1.5);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(position().y, 1.0f, 0.1f);
}

TEST_F(CharacterControllerTest, ObstaclesStopOrLiftIt) {
    struct Case {
        const char* what;
        glm::vec3 obstacleSize;
        float expectedX; // where the walker ends after 3 s toward +x at 2 m/s
        float expectedY;
    };
    // The obstacle is 1 m thick around x = 4, so its near face is at 3.5, and the walker's centre
    // stops 0.5 m short of it. Unhindered, it covers 2 * 3 = 6 m.
    const Case cases[] = {
        {"a wall stops it at its face", {1, 4, 10}, 3.5f - 0.5f, 1.0f},
        {"a low step is climbed", {1, 0.2f, 10}, 6.0f, 1.0f},
        {"a step above the offset is a wall", {1, 0.6f, 10}, 3.5f - 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker([&](Scene& s) {
            GameObject& o = s.createObject("Obstacle");
            o.transform().setPosition({4, c.obstacleSize.y / 2, 0});
            o.addComponent<BoxCollider>().size = c.obstacleSize;
            if (c.obstacleSize.y < 1) {
                // Past the step the floor stays raised, so the walker ends on top of it.
                GameObject& top = s.createObject("Top");
                // Spans x 4 to 12, overlapping the step that ends at 4.5, so there is no gap to
                // fall into before x = 6.
                top.transform().setPosition({8, c.obstacleSize.y / 2, 0});
                top.addComponent<BoxCollider>().size = {8, c.obstacleSize.y, 10};
            }
        });
        walk({2, 0, 0}, 3.0);
        bool climbed = c.expectedX > 4;
        EXPECT_NEAR(position().x, c.expectedX, climbed ? 0.1f : 0.12f);
        // On the low step the centre ends at 1.0 + 0.2 = 1.2; where the walker is stopped, it
        // stays at 1.0.
        EXPECT_NEAR(position().y, c.expectedY + (climbed ? c.obstacleSize.y : 0.0f), 0.12f);
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    walker([](Scene& s) {
        GameObject& wall = s.createObject("Wall");
        wall.transform().setPosition({3, 2, 0});
        wall.addComponent<BoxCollider>().size = {1, 4, 40};
    });
    walk({2, 0, 2}, 2.0);
    // The wall's face is at 2.5, less 0.5 for the walker. Along z nothing is in the way, so close
    // to 2 * 2 = 4 m remain.
    EXPECT_NEAR(position().x, 2.0f, 0.12f);
    EXPECT_GT(position().z, 3.5f); // kept its sideways motion
}

TEST_F(CharacterControllerTest, WithoutPhysicsItMovesFreely) {
    loadScene("S",
              [&](Scene& s) { cc = &s.createObject("Rig").addComponent<CharacterController>(); });
    frames(1);
    cc->move({1, 2, 3});
    EXPECT_EQ(position(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(cc->isGrounded());
}

} // namespace
} // namespace mh::test
