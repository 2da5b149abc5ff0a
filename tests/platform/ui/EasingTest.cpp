/*
 * Pins the easing curves to known values, checks that names and enum values map to each other, and
 * checks the ends of each curve. Spring gets a test of its own because it passes its target before
 * settling.
 */
#include "platform/ui/Easing.h"

#include <gtest/gtest.h>
#include <string>

namespace mh {
namespace {

TEST(EasingTest, StandardCurvesAtKnownPoints) {
    struct Case {
        const char* name;
        float t;
        float expected;
    };
    // Values follow from the usual formulas. easeInOutQuad at 0.25 is 2 x 0.25² = 0.125, and
    // easeOutQuint at 0.5 is 1 - 0.5⁵ = 0.96875. easeInOutBounce at 0.25 is half of the inward
    // bounce at 0.5: (1 - 0.765625) / 2 = 0.1171875.
    for (Case c : {Case{"linear", 0.5f, 0.5f},
                   Case{"easeInQuad", 0.5f, 0.25f},
                   Case{"easeOutQuad", 0.5f, 0.75f},
                   Case{"easeInOutQuad", 0.25f, 0.125f},
                   Case{"easeInCubic", 0.5f, 0.125f},
                   Case{"easeOutCubic", 0.5f, 0.875f},
                   Case{"easeInQuart", 0.5f, 0.0625f},
                   Case{"easeOutQuint", 0.5f, 0.96875f},
                   Case{"easeInSine", 0.5f, 0.2928932f},
                   Case{"easeOutSine", 0.5f, 0.7071068f},
                   Case{"easeInOutSine", 0.5f, 0.5f},
                   Case{"easeInExpo", 0.5f, 0.03125f},
                   Case{"easeOutExpo", 0.5f, 0.96875f},
                   Case{"easeInCirc", 0.5f, 0.1339746f},
                   Case{"easeInBack", 0.5f, -0.0876975f},
                   Case{"easeOutElastic", 0.5f, 1.015625f},
                   Case{"easeOutBounce", 0.5f, 0.765625f},
                   Case{"easeInOutBounce", 0.25f, 0.1171875f},
                   Case{"spring", 0.25f, 0.6633367f},
                   Case{"spring", 0.5f, 1.0510158f},
                   Case{"spring", 0.75f, 0.9863451f},
                   Case{"spring", 0.9f, 1.0042181f}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
        auto ease = Easing::byName(c.name);
        // The lookup returns an optional, which must hold a value before it is dereferenced below.
        ASSERT_TRUE(ease);
        EXPECT_NEAR(Easing::apply(*ease, c.t), c.expected, 2e-5f);
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndIsFoundByItsName) {
    // Walks the enum from 0 to Spring, so a curve added after Spring would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::Spring); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::name(ease)));
        EXPECT_EQ(Easing::byName(Easing::name(ease)), ease);
        // Compared exactly on purpose: the plain exponential formula gives 2⁻¹⁰, about 0.001, at
        // 0, which would leave a tween slightly off its start.
        EXPECT_EQ(Easing::apply(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::apply(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::apply(ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(Easing::apply(ease, 2.0f), 1.0f);
    }
    EXPECT_FALSE(Easing::byName("easeOutWobble"));
    EXPECT_FALSE(Easing::byName("EaseOutExpo")) << "names are case-sensitive";
}

TEST(EasingTest, SpringOvershootsThenSettlesOnTheEnd) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, Easing::apply(Ease::Spring, i / 1000.0f));
    // The overshoot is about 0.084 of the distance, or some 194 units on the 2300-unit move below.
    EXPECT_NEAR(peak, 1.0842135f, 1e-4f);
    EXPECT_FLOAT_EQ(Easing::interpolate(Ease::Spring, -2000.0f, 300.0f, 1.0f), 300.0f);
    EXPECT_FLOAT_EQ(Easing::interpolate(Ease::Spring, -2000.0f, 300.0f, 0.0f), -2000.0f);
}

} // namespace
} // namespace mh
