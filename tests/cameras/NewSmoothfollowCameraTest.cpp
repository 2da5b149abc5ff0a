/*
 * Checks a follow camera that runs on physics ticks: where it sits behind its target, how it stays
 * above near ground, how it leans into turns and how it smooths the heading. The fixture builds
 * ground, an optional block, a target and the camera, and then steps the engine one fixed tick per
 * frame so that results can be worked out by hand. The first tick after enabling takes the
 * target's heading unsmoothed, which is why most tests need a single tick. A last test covers the
 * signed angle helper without a scene.
 */
#include "cameras/NewSmoothfollowCamera.h"

#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>
#include <optional>

namespace mh::test {
namespace {

const glm::vec3 kUp(0, 1, 0);

class NewSmoothfollowCameraTest : public EngineFixture {
protected:
    /// Flat ground at height 0 and, with blockTop, a block under the camera's wanted place.
    void build(float targetYaw, float angleFollowStrength, std::optional<float> blockTop) {
        loadScene("Follow", [=, this](Scene& s) {
            auto& ground = s.createObject("Ground");
            ground.transform().setPosition({0, -0.5f, 0});
            ground.addComponent<BoxCollider>().size = {200, 1, 200};
            if (blockTop) {
                auto& block = s.createObject("Block");
                // The block is 1 thick, so its centre goes half a unit below the wanted top: a top
                // of 2 means a centre at 1.5.
                block.transform().setPosition({0, *blockTop - 0.5f, -6});
                block.addComponent<BoxCollider>().size = {4, 1, 4};
            }
            truck = &s.createObject("Opponent");
            // No target is assigned here; the camera finds it by this tag.
            truck->setTag("AI");
            truck->transform().setRotation(angleAxis(targetYaw, kUp));
            auto& cam = s.createObject("FollowCam");
            cam.transform().setPosition({0, 2.5f, -6}); // on the -z axis behind the target
            follow = &cam.addComponent<NewSmoothfollowCamera>();
            follow->angleFollowStrength = angleFollowStrength;
        });
    }
    // Frames of one physics step each, so every frame runs exactly one tick.
    void physicsTicks(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(Time::kFixedDeltaTime);
    }
    Transform& cam() const { return follow->transform(); }

    GameObject* truck = nullptr;
    NewSmoothfollowCamera* follow = nullptr;
};

TEST_F(NewSmoothfollowCameraTest, SitsBehindAndAboveKeepingClearOfNearGround) {
    struct Case {
        std::optional<float> blockTop;
        float expectedHeight;
    };
    // The camera wants height 2.5 and a clearance of 0.8. Over a top of 2.0 that means 2.8, so it
    // rises; over 1.6 it means 2.4, which 2.5 already clears.
    const Case cases[] = {
        {std::nullopt, 2.5f}, // flat ground 2.5 below: out of the ray's reach
        {2.0f, 2.8f},         // ground 0.5 below: lifted to 0.8 above it
        {1.6f, 2.5f},         // 0.9 below: left alone
    };
    for (const Case& c : cases) {
        build(0.0f, 0.0f, c.blockTop);
        physicsTicks(1);
        ASSERT_TRUE(follow->target);
        EXPECT_NEAR(glm::distance(cam().position(), glm::vec3(0, c.expectedHeight, -6)), 0.0f,
                    1e-3f)
            << c.expectedHeight;
        // The camera looks at a point 1.25 above the target's origin, not at the origin itself.
        const glm::vec3 lookDir = glm::normalize(glm::vec3(0, 1.25f, 0) - cam().position());
        EXPECT_NEAR(glm::dot(cam().forward(), lookDir), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(cam().right(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f); // upright
        EXPECT_NEAR(follow->angle, 0.0f, 1e-4f);
    }
}

TEST_F(NewSmoothfollowCameraTest, LeansIntoTheTurnAboutTheWorldVertical) {
    struct Case {
        float strength, yaw;
    };
    // The expected yaw is the strength times the 30 degrees the target is turned by, so 0.5 gives
    // 15.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 30.0f}, {0.5f, 15.0f}};
    for (const Case& c : cases) {
        build(30.0f, c.strength, std::nullopt);
        physicsTicks(1);
        // The camera starts on the -z axis while the target already faces 30 degrees away, so the
        // first tick sees the whole turn.
        EXPECT_NEAR(follow->angle, -30.0f, 1e-3f);
        const glm::vec3 f = truck->transform().forward();
        // Six behind and 2.5 above: for a heading of 30 degrees that is about (-3, 2.5, -5.2).
        const glm::vec3 p = -f * 6.0f + kUp * 2.5f;
        EXPECT_NEAR(glm::distance(cam().position(), p), 0.0f, 1e-4f);
        // The lean multiplies on the left, so it turns about the world's vertical. On the right it
        // would turn about the camera's own up axis, which is tilted because the camera looks
        // down.
        const glm::quat expected = angleAxis(c.yaw, kUp) * lookRotation(kUp * 1.25f - p, kUp);
        EXPECT_NEAR(quatAngle(cam().rotation(), expected), 0.0f, 0.01f) << c.strength;
    }
}

TEST_F(NewSmoothfollowCameraTest, SmoothsTheHeadingExceptOnTheFirstTickAfterEnabling) {
    build(0.0f, 0.0f, std::nullopt);
    physicsTicks(1);
    EXPECT_EQ(follow->targetForward, glm::vec3(0, 0, 1));
    EXPECT_FALSE(follow->firstFrame);

    truck->transform().setRotation(angleAxis(90.0f, kUp));
    physicsTicks(1);
    // One 0.02 s step of a 0.2 s smooth time: still mostly the old heading.
    EXPECT_GT(follow->targetForward.z, 0.9f);
    // Above zero, so the heading has begun to turn and isn't merely held.
    EXPECT_GT(follow->targetForward.x, 0.0f);
    // 100 ticks of 0.02 s make 2 s, ten smooth times, enough to settle on +x.
    physicsTicks(100);
    EXPECT_NEAR(glm::distance(follow->targetForward, glm::vec3(1, 0, 0)), 0.0f, 1e-3f);

    truck->transform().setRotation(angleAxis(180.0f, kUp));
    // Enabling again sets firstFrame, so the half turn is taken at once in the next tick instead
    // of being smoothed.
    follow->setEnabled(false);
    follow->setEnabled(true);
    EXPECT_TRUE(follow->firstFrame);
    physicsTicks(1);
    EXPECT_NEAR(glm::distance(follow->targetForward, glm::vec3(0, 0, -1)), 0.0f, 1e-6f);
}

TEST_F(NewSmoothfollowCameraTest, KeepsTheSceneTargetWhenNoOpponentIsTagged) {
    // Nothing carries the "AI" tag here, so the search finds nothing and must not clear the target
    // set by hand.
    loadScene("Follow", [&](Scene& s) {
        truck = &s.createObject("Truck");
        truck->transform().setPosition({5, 0, 5});
        follow = &s.createObject("FollowCam").addComponent<NewSmoothfollowCamera>();
        follow->target = truck;
    });
    physicsTicks(1);
    EXPECT_EQ(follow->target.get(), truck);
    // The target at (5, 0, 5) faces +z, so six behind it is z = -1.
    EXPECT_NEAR(glm::distance(cam().position(), glm::vec3(5, 2.5f, -1)), 0.0f, 1e-4f);

    engine->destroy(*truck);
    physicsTicks(3); // no target: the camera stays put
    EXPECT_NEAR(glm::distance(cam().position(), glm::vec3(5, 2.5f, -1)), 0.0f, 1e-4f);
}

TEST(AngleSignedTest, SignTellsTheSideSeenAlongTheNormal) {
    struct Case {
        glm::vec3 v1, v2, n;
        float expected;
    };
    // Swapping the vectors or flipping the normal changes the sign. Length doesn't matter, and a
    // zero vector gives 0 rather than NaN.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90.0f}, // glm's cross: z x x = +y
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -90.0f},  {{0, 0, 1}, {0, 0, 5}, {0, 1, 0}, 0.0f},
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, -90.0f}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NewSmoothfollowCamera::AngleSigned(c.v1, c.v2, c.n), c.expected, 1e-3f);
}

} // namespace
} // namespace mh::test
