/*
 * Checks the scalar helpers for interpolation, wrapping, angles in degrees and stepping towards a
 * target, mostly with tables of edge values.
 */
#include "platform/math/MathUtil.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mh {
namespace {

// Inputs in argument order, then the result; tests of two-argument functions leave c at 0 and
// don't read it.
struct Abc {
    float a, b, c, expected;
};

TEST(MathUtilTest, InterpolationClampsItsFraction) {
    EXPECT_FLOAT_EQ(lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(lerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(inverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(inverseLerp(0, 10, -5), 0);
    EXPECT_FLOAT_EQ(inverseLerp(5, 5, 7), 0); // no division by zero
    EXPECT_FLOAT_EQ(clamp01(std::nanf("")), 0);
    // With the bounds reversed, the one passed as the minimum wins.
    EXPECT_FLOAT_EQ(clamp(3.0f, 5.0f, 1.0f), 5);
    EXPECT_EQ(clamp(7, 0, 4), 4);
}

TEST(MathUtilTest, RepeatWrapsNegativesAndMultiples) {
    // Results lie from 0 up to but not including the length: 725 loses two turns and gives 5, 360
    // gives 0. A length of 0 gives 0.
    const Abc cases[] = {
        {-1, 360, 0, 359}, {725, 360, 0, 5}, {360, 360, 0, 0}, {0.5f, 1, 0, 0.5f}, {3, 0, 0, 0}};
    for (const Abc& c : cases)
        EXPECT_FLOAT_EQ(repeat(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(MathUtilTest, DeltaAngleIsTheShortestSignedTurn) {
    // A half turn comes out as +180 and not -180, so 0 to -540 gives 180.
    const Abc cases[] = {{170, -170, 0, 20}, {-170, 170, 0, -20}, {0, 180, 0, 180}, {10, 370, 0, 0},
                         {0, 190, 0, -170},  {350, 10, 0, 20},    {0, -540, 0, 180}};
    for (const Abc& c : cases)
        EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
}

TEST(MathUtilTest, LerpAngleGoesTheShortWayAcross180) {
    // The result isn't wrapped: 170 plus the whole 20 degree turn reads 190, not -170. Fractions
    // outside 0 to 1 are clamped.
    const Abc cases[] = {{170, -170, 0.5f, 180}, {170, -170, 1, 190}, {-170, 170, 0.5f, -180},
                         {10, 350, 0.5f, 0},     {0, 90, 2, 90},      {0, 90, -1, 0}};
    for (const Abc& c : cases)
        EXPECT_FLOAT_EQ(lerpAngle(c.a, c.b, c.c), c.expected)
            << c.a << " -> " << c.b << " @" << c.c;
}

TEST(MathUtilTest, MoveTowardsNeverOvershoots) {
    // The step is a distance without direction: from 0 towards -10 by 3 gives -3.
    const Abc cases[] = {{0, 10, 3, 3},   {0, 10, 30, 10}, {5, -5, 20, -5},
                         {0, -10, 3, -3}, {4, 4, 1, 4},    {0, 10, 10, 10}};
    for (const Abc& c : cases)
        EXPECT_FLOAT_EQ(moveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b;

    // A target within reach is returned as given, so 350 with a step of 30 ends on 10 and not 370.
    const Abc angles[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5}, {0, 180, 90, 90}};
    for (const Abc& c : angles)
        EXPECT_FLOAT_EQ(moveTowardsAngle(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b;
}

} // namespace
} // namespace mh
