/*
 * Checks smoothDamp, a damped spring that moves a value toward a goal, with its scalar and
 * glm::vec3 forms side by side. The caller keeps the velocity and passes the same variable back at
 * the next step, so each loop holds one per moving value. One step is compared with numbers worked
 * by hand; the other tests cover settling, fast arrival, the speed limit and a zero frame time.
 */
#include "platform/math/SmoothDamp.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(SmoothDampTest, OneStepMatchesTheFormulaByHand) {
    // omega = 2, x = 0.2, decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) = 0.8189472.
    struct Case {
        float maxSpeed, output, velocity;
    };
    const Case cases[] = {
        {INFINITY, 0.1726341f, 3.2757886f}, // 10 - 12 * decay, 4 * decay
        {2.0f, 0.0345263f, 0.6551577f},     // change limited to 2: 2 - 2.4 * decay, 0.8 * decay
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        EXPECT_NEAR(smoothDamp(0.0f, 10.0f, v, 1.0f, 0.1f, c.maxSpeed), c.output, 1e-5f);
        EXPECT_NEAR(v, c.velocity, 1e-5f);

        // With the whole change along z, the vector form must repeat the scalar result there and
        // leave x at exactly 0.
        glm::vec3 vv(0.0f);
        const glm::vec3 out =
            smoothDamp(glm::vec3(0), glm::vec3(0, 0, 10), vv, 1.0f, 0.1f, c.maxSpeed);
        EXPECT_NEAR(out.z, c.output, 1e-5f);
        EXPECT_NEAR(vv.z, c.velocity, 1e-5f);
        EXPECT_EQ(out.x, 0.0f);
    }
}

TEST(SmoothDampTest, StepResponseSettlesWithoutOvershoot) {
    // Short and long frames alike; a long frame must not jump past the target.
    for (float dt : {1.0f / 60.0f, 0.02f, 0.25f, 1.0f}) {
        SCOPED_TRACE(dt);
        float x = 0.0f;
        float v = 0.0f;
        glm::vec3 p(0.0f);
        glm::vec3 pv(0.0f);
        // The goal lies 5 from the origin (3-4-5), so a length above 5 means p has gone past it.
        const glm::vec3 goal(3, 0, 4);
        for (float t = 0.0f; t < 3.0f; t += dt) {
            const float before = x;
            x = smoothDamp(x, 1.0f, v, 0.3f, dt);
            p = smoothDamp(p, goal, pv, 0.3f, dt);
            ASSERT_GE(x, before);
            ASSERT_LE(x, 1.0f);
            ASSERT_LE(glm::length(p), 5.0f);
        }
        EXPECT_NEAR(x, 1.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(p, goal), 0.0f, 5e-3f);
    }
}

TEST(SmoothDampTest, ArrivingFastStopsOnTheTarget) {
    // Unchecked, a spring moving at 20 toward a goal 1 away would pass it after about 0.075 s.
    float x = 0.0f;
    float v = 20.0f;
    glm::vec3 p(0.0f);
    glm::vec3 pv(0, 0, 20);
    for (int i = 0; i < 30; ++i) {
        x = smoothDamp(x, 1.0f, v, 0.3f, 0.02f);
        p = smoothDamp(p, glm::vec3(0, 0, 1), pv, 0.3f, 0.02f);
        ASSERT_LE(x, 1.0f);
        ASSERT_LE(p.z, 1.0f);
    }
    // Exact on purpose: within 0.6 s both must have landed on the goal itself and lost their
    // speed, not just crept close.
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(p, glm::vec3(0, 0, 1));
}

TEST(SmoothDampTest, RespectsMaxSpeed) {
    const float dt = 1.0f / 60.0f;
    float x = 0.0f;
    float v = 0.0f;
    glm::vec3 p(0.0f);
    glm::vec3 pv(0.0f);
    for (int i = 0; i < 60; ++i) {
        const float before = x;
        const glm::vec3 pBefore = p;
        x = smoothDamp(x, 100.0f, v, 0.5f, dt, 5.0f);
        p = smoothDamp(p, glm::vec3(100, 100, 0), pv, 0.5f, dt, 5.0f);
        // At 5 per second one step covers at most 5 / 60 = 0.0833; the factor 1.001 leaves room
        // for float rounding.
        ASSERT_LE(x - before, 5.0f * dt * 1.001f);
        ASSERT_LE(glm::distance(p, pBefore), 5.0f * dt * 1.001f); // length, not per axis
    }
    EXPECT_GT(x, 3.0f);
    EXPECT_LE(x, 5.01f);
}

TEST(SmoothDampTest, ZeroFrameTimeChangesNothing) {
    float v = 2.0f;
    // Already on the target with no time passing, a velocity computed as distance over time would
    // be 0 / 0, so v must come back untouched.
    EXPECT_EQ(smoothDamp(1.0f, 1.0f, v, 0.2f, 0.0f), 1.0f);
    EXPECT_EQ(v, 2.0f);
    glm::vec3 pv(0.0f);
    const glm::vec3 p = smoothDamp(glm::vec3(1), glm::vec3(1), pv, 0.2f, 0.0f);
    EXPECT_EQ(p, glm::vec3(1));
    EXPECT_EQ(pv, glm::vec3(0));
}

} // namespace
} // namespace mh
