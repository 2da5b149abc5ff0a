/*
 * Checks the building, reading back and blending of quaternion rotations, with angles in degrees,
 * +x right, +y up and +z forward. Most checks turn an axis or measure the angle between two
 * rotations instead of comparing components, because q and -q are the same rotation. Exact
 * comparison is kept for results that must be a given value, such as a turn that has reached its
 * target.
 */
#include "platform/math/Rotation.h"

#include "platform/math/MathUtil.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mh {
namespace {

const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kForward(0, 0, 1);

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

bool isFinite(const glm::quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(RotationTest, EulerAppliesZThenXThenY) {
    const glm::quat q = quatFromEuler({30, 45, 60});
    // Quaternion products act from right to left: roll about z first, then pitch about x, then yaw
    // about y.
    const glm::quat byHand = angleAxis(45, kUp) * angleAxis(30, kRight) * angleAxis(60, kForward);
    EXPECT_LT(quatAngle(q, byHand), 1e-3f);

    // Pitch 90 then yaw 90: +x ends on -z; the other order would put it on +y.
    expectNear(quatFromEuler({90, 90, 0}) * kRight, {0, 0, -1});
    // Positive pitch looks down, positive yaw turns right.
    expectNear(forwardOf(quatFromEuler({90, 0, 0})), {0, -1, 0});
    expectNear(forwardOf(quatFromEuler({0, 90, 0})), kRight);
    expectNear(rightOf(quatFromEuler({0, 90, 0})), {0, 0, -1});
    expectNear(upOf(quatFromEuler({0, 90, 0})), kUp);
}

TEST(RotationTest, EulerRoundTripReadsZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Pitches here stay within 90 degrees of level (300 means -60). Beyond that the same rotation
    // also has a triple with a smaller pitch, and the angles read back need not match the input.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{80, 10, 20}, {80, 10, 20}},
        {{300, 120, 45}, {300, 120, 45}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 450, 0}, {0, 90, 0}},
        {{359.5f, 0.5f, 0}, {359.5f, 0.5f, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        const glm::vec3 e = eulerFromQuat(quatFromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // Strict on purpose: a tiny negative angle plus 360 can round to 360 itself in float.
            EXPECT_LT(e[i], 360.0f);
            // Compares across the wrap, so 359.9999 counts as close to 0.
            EXPECT_NEAR(deltaAngle(e[i], c.out[i]), 0.0f, 2e-3f);
        }
    }
}

TEST(RotationTest, EulerAtStraightDownFoldsRollIntoYaw) {
    // At these pitches yaw and roll turn about the same vertical axis, so only their combination
    // can be read back. With yaw 30 and roll 20, pitch 90 gives yaw 10 and pitch -90 gives yaw 50,
    // each with roll 0.
    for (float pitch : {90.0f, -90.0f}) {
        const glm::quat q = quatFromEuler({pitch, 30, 20});
        const glm::vec3 e = eulerFromQuat(q);
        EXPECT_NEAR(deltaAngle(e.x, pitch), 0.0f, 1e-2f);
        EXPECT_EQ(e.z, 0.0f);
        EXPECT_LT(quatAngle(quatFromEuler(e), q), 0.05f);
    }
}

TEST(RotationTest, LookRotationPointsZAlongForwardAndKeepsUp) {
    // The last two are not unit vectors; lookRotation has to cope with any length.
    const glm::vec3 forwards[] = {kForward, kRight, {0, 0, -1}, {1, 2, 3}, {-1, -0.5f, 0.2f}};
    for (const glm::vec3& f : forwards) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y << ", " << f.z);
        const glm::quat q = lookRotation(f);
        expectNear(forwardOf(q), glm::normalize(f));
        EXPECT_NEAR(rightOf(q).y, 0.0f, 1e-5f); // no roll
        EXPECT_GT(upOf(q).y, 0.0f);
    }
    // An up vector already at right angles to forward is kept as it is.
    expectNear(upOf(lookRotation(kForward, kRight)), kRight);
    EXPECT_LT(quatAngle(lookRotation(kForward), glm::quat(1, 0, 0, 0)), 1e-3f);
}

TEST(RotationTest, LookRotationAlongUpOrZeroStaysFinite) {
    struct Case {
        glm::vec3 forward;
        glm::vec3 up;
    };
    // Forward parallel to up, or a zero up, makes their cross product zero, and normalising that
    // would give NaN. The result must still be a unit quaternion that points along forward.
    const Case cases[] = {
        {kUp, kUp}, {-kUp, kUp}, {{0, 5, 0}, kUp}, {kForward, {0, 0, 0}}, {-kForward, -kForward}};
    for (const Case& c : cases) {
        const glm::quat q = lookRotation(c.forward, c.up);
        ASSERT_TRUE(isFinite(q));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        expectNear(forwardOf(q), glm::normalize(c.forward));
    }
    // Straight up turns like a camera pitched up: right stays +x.
    expectNear(rightOf(lookRotation(kUp)), kRight);
    // A zero direction gives the identity; this constructor takes w first.
    EXPECT_EQ(lookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

TEST(RotationTest, QuatAngleIsTheTurnBetween) {
    const glm::quat id(1, 0, 0, 0);
    // The axis is not of unit length, so the 30 degrees come out right only if angleAxis
    // normalises it.
    EXPECT_NEAR(quatAngle(id, angleAxis(30, {1, 1, 0})), 30.0f, 1e-4f);
    // The turn is measured the short way round: 360 - 270 = 90.
    EXPECT_NEAR(quatAngle(id, angleAxis(270, kUp)), 90.0f, 1e-4f);
    // The cosine of so small a half angle rounds to 1 in float, so an angle taken from acos alone
    // would read 0.
    EXPECT_NEAR(quatAngle(id, angleAxis(0.01f, kUp)), 0.01f, 1e-5f);
    const glm::quat q = quatFromEuler({10, 20, 30});
    EXPECT_NEAR(quatAngle(q, -q), 0.0f, 1e-5f); // same rotation
}

TEST(RotationTest, RotateTowardsStopsAtTarget) {
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = quatFromEuler({0, 90, 0});
    EXPECT_NEAR(quatAngle(rotateTowards(from, to, 30), quatFromEuler({0, 30, 0})), 0.0f, 1e-3f);
    // A step larger than the 90 degrees left must return the target itself, bit for bit, not a
    // close result.
    EXPECT_EQ(rotateTowards(from, to, 200), to);
    EXPECT_EQ(rotateTowards(to, to, 5), to);
}

TEST(RotationTest, InterpolationTakesTheShortWay) {
    // From 170 to -170 is 20 degrees through 180, or 340 through 0; the midpoint tells which way
    // was taken.
    const glm::quat a = quatFromEuler({0, 170, 0});
    const glm::quat b = quatFromEuler({0, -170, 0});
    const glm::quat half = quatFromEuler({0, 180, 0});
    // -b is the same rotation with all signs flipped; blending towards it without flipping back
    // would go the long way.
    for (const glm::quat& target : {b, -b}) {
        EXPECT_LT(quatAngle(slerpQuat(a, target, 0.5f), half), 1e-3f);
        EXPECT_LT(quatAngle(lerpQuat(a, target, 0.5f), half), 1e-3f);
        EXPECT_LT(quatAngle(slerpQuat(a, target, 7.0f), b), 1e-3f); // t clamped
        EXPECT_LT(quatAngle(lerpQuat(a, target, -1.0f), a), 1e-3f);
    }
    // Slerp moves at constant speed: a quarter of 90 degrees is 22.5.
    const glm::quat q = slerpQuat(glm::quat(1, 0, 0, 0), quatFromEuler({0, 90, 0}), 0.25f);
    // A normalised linear blend would give about 21.6 here, well outside the tolerance.
    EXPECT_NEAR(eulerFromQuat(q).y, 22.5f, 1e-3f);
}

} // namespace
} // namespace mh
