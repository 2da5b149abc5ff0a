/*
 * Checks how Curve turns keys into values: clamping outside the keyed range, Hermite interpolation
 * between neighbours, sorting of keys and refusal of NaN times. A key reads as time, value,
 * incoming tangent, outgoing tangent.
 */
#include "platform/math/Curve.h"

#include "platform/core/Log.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(CurveTest, EmptyAndSingleKey) {
    EXPECT_EQ(Curve().evaluate(0.5f), 0.0f);
    // The tangents of 1 must not make a lone key slope.
    const Curve one({{2.0f, 7.0f, 1.0f, 1.0f}});
    for (float t : {-10.0f, 2.0f, 50.0f})
        EXPECT_EQ(one.evaluate(t), 7.0f);
}

TEST(CurveTest, TwoKeyPresets) {
    struct Case {
        Curve curve;
        float t, expected;
    };
    // Flat ends give 3t² - 2t³, so t = 0.25 yields 0.1875 - 0.03125 = 0.15625.
    const Curve ease = Curve::easeInOut(0, 0, 1, 1);
    // Falls by 5 per unit of time, so 2.5 gives 7.5. The table's last row has both ends at time 1
    // and must not divide by the zero span.
    const Curve line = Curve::linear(2, 10, 4, 0);
    const Case cases[] = {
        {ease, 0.0f, 0.0f},
        {ease, 1.0f, 1.0f},
        {ease, 0.5f, 0.5f},
        {ease, 0.25f, 0.15625f},
        {ease, -1.0f, 0.0f},
        {ease, 3.0f, 1.0f},
        {line, 3.0f, 5.0f},
        {line, 2.5f, 7.5f},
        {line, 0.0f, 10.0f},
        {line, 9.0f, 0.0f},
        {Curve::linear(1, 3, 1, 3), 1.0f, 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-6f) << c.t;
}

TEST(CurveTest, HermiteUsesTangentsScaledBySpan) {
    // Span 2, s = 0.5: h10 = 0.125 times m0 = 2 * 2, h01 = 0.5 times 4: 0.5 + 2.
    const Curve c({{0, 0, 0, 2}, {2, 4, 0, 0}});
    EXPECT_NEAR(c.evaluate(1.0f), 2.5f, 1e-6f);
}

TEST(CurveTest, KeysSortedAndSegmentFound) {
    Curve c({{2, 0, 0, 0}, {0, 0, 0, 0}});
    c.addKey({1, 10, 0, 0});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[1].time, 1.0f);
    EXPECT_NEAR(c.evaluate(1.0f), 10.0f, 1e-6f);
    // Halfway between two flat keys lies their mean, here of 0 and 10.
    EXPECT_NEAR(c.evaluate(0.5f), 5.0f, 1e-6f);
    EXPECT_NEAR(c.evaluate(1.5f), 5.0f, 1e-6f);
}

TEST(CurveTest, NotANumberNeitherBreaksOrderNorLookup) {
    // Keeps the expected message off the console; the capture still receives it.
    Log::setEcho(false);
    LogCapture log;
    const Curve c({{0, 1, 0, 0}, {std::nanf(""), 9, 0, 0}, {1, 2, 0, 0}});
    Log::setEcho(true);
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(log.lines().size(), 1u);
    // A NaN time falls back to the first key's value.
    EXPECT_EQ(c.evaluate(std::nanf("")), 1.0f);
}

} // namespace
} // namespace mh
