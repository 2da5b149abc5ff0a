/*
 * Checks the vector helpers against small cases with known answers: moving and clamping by length,
 * turning one direction into another, and measuring angles in degrees. Rounded results go through
 * expectNear, while results that should be the input or the target itself are compared exactly.
 */
#include "platform/math/VectorMath.h"

#include "platform/math/Rotation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh {
namespace {

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(VectorMathTest, MoveTowardsStopsOnTarget) {
    const glm::vec3 target(3, 4, 0);
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    expectNear(moveTowards(glm::vec3(0), target, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(moveTowards(glm::vec3(0), target, 10), target);
    EXPECT_EQ(moveTowards(glm::vec3(0), target, 5), target);
    // No distance and no step: dividing by the length here would give NaN.
    EXPECT_EQ(moveTowards(target, target, 0), target);
}

TEST(VectorMathTest, ClampMagnitudeKeepsDirection) {
    expectNear(clampMagnitude({1, 0, 1}, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    EXPECT_EQ(clampMagnitude({0.3f, 0, 0}, 1), glm::vec3(0.3f, 0, 0));
    // A negative limit must still give zero for a zero vector.
    EXPECT_EQ(clampMagnitude(glm::vec3(0), -1), glm::vec3(0));
}

TEST(VectorMathTest, SlerpTurnsDirectionAndLerpsLength) {
    const float h = std::sqrt(0.5f);
    struct Case {
        glm::vec3 a, b;
        float t;
        glm::vec3 expected;
    };
    // Direction and length are blended apart: halfway between lengths 1 and 2 is 1.5, pointed 45
    // degrees between x and z, hence 1.5 * h on both axes.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 2}, 0.5f, {1.5f * h, 0, 1.5f * h}},
        {{1, 0, 0}, {0, 0, 2}, 1.5f, {0, 0, 2}},  // t clamped
        {{0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}}, // grows along the target
        {{0, 2, 0}, {0, 0, 0}, 0.25f, {0, 1.5f, 0}},
        {{0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
    };
    for (const Case& c : cases)
        expectNear(slerpVector(c.a, c.b, c.t), c.expected);

    // Opposite directions: some perpendicular halfway, still of the interpolated length.
    const glm::vec3 mid = slerpVector({1, 0, 0}, {-3, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(mid), 2.0f, 1e-5f);
    EXPECT_NEAR(mid.x, 0.0f, 1e-5f);
}

TEST(VectorMathTest, AnglesInDegrees) {
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 fwd(0, 0, 1);
    EXPECT_NEAR(angleBetween(fwd, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(angleBetween(fwd, {0, 0, -2}), 180.0f, 1e-4f);
    // The cosine of 0.01 degrees rounds to 1 in a float, so an angle taken from a float dot
    // product alone would read 0.
    EXPECT_NEAR(angleBetween(fwd, forwardOf(angleAxis(0.01f, up))), 0.01f, 1e-4f);
    EXPECT_EQ(angleBetween(fwd, glm::vec3(0)), 0.0f);

    EXPECT_NEAR(signedAngle(fwd, {1, 0, 0}, up), 90.0f, 1e-4f);
    EXPECT_NEAR(signedAngle(fwd, {-1, 0, 0}, up), -90.0f, 1e-4f);
    // The sign agrees with angleAxis: turning from by the signed angle lands on to.
    const glm::vec3 to = glm::normalize(glm::vec3(-0.5f, 0, -0.8f));
    // Both vectors lie in the plane across up, so a turn about up can carry one exactly onto the
    // other; here it is about -148 degrees.
    expectNear(angleAxis(signedAngle(fwd, to, up), up) * fwd, to);
}

} // namespace
} // namespace mh
