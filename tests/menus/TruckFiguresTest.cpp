/*
 * Checks that truck settings become bars relative to the best truck in the list, and that unusable
 * settings still give bars within a fixed range.
 */
#include "menus/TruckFigures.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(TruckFigures, BarsSetEachTruckAgainstTheBestOfTheShop) {
    TruckSettings light, heavy;
    heavy.mass = light.mass * 2.0f; // half the pull
    heavy.groundClearance = light.groundClearance * 2.0f;
    heavy.drive = DriveLayout::AllWheels; // and more again in mud
    heavy.tyre.grip = light.tyre.grip * 0.5f;
    // All the trucks go in together because a bar has no meaning alone: the light truck sets the
    // best acceleration at 1.0, and twice its mass scores 0.5.
    const auto bars = TruckFigures::of({light, heavy});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0].bars[TruckFigures::Acceleration], 1.0f);
    EXPECT_FLOAT_EQ(bars[1].bars[TruckFigures::Acceleration], 0.5f);
    EXPECT_FLOAT_EQ(bars[1].bars[TruckFigures::Mud], 1.0f);
    EXPECT_LT(bars[0].bars[TruckFigures::Mud], 0.5f);
    EXPECT_FLOAT_EQ(bars[0].bars[TruckFigures::Grip], 1.0f);
    EXPECT_FLOAT_EQ(bars[0].bars[TruckFigures::Speed], bars[1].bars[TruckFigures::Speed]);
}

TEST(TruckFigures, BrokenTuningGivesShortBarsNotNaNs) {
    TruckSettings broken;
    broken.transmission.gearRatios.clear();
    broken.engine.torqueCurve.clear();
    broken.mass = 0.0f;
    broken.wheel.radius = 0.0f;
    broken.tyre.grip = 0.0f;
    broken.groundClearance = 0.0f;
    // A default truck stands beside the broken one to supply a usable best. NaN fails both
    // comparisons below, so the range check catches it too.
    for (const auto& t : TruckFigures::of({broken, TruckSettings{}}))
        for (float bar : t.bars) {
            EXPECT_GE(bar, 0.15f);
            EXPECT_LE(bar, 1.0f);
        }
}

} // namespace
} // namespace mh::test
