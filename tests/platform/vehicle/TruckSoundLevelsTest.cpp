/*
 * Checks how truckSoundLevels() turns engine speed, load, road speed and the state of the wheels
 * into a pitch and a set of volumes. rolling() builds an input whose wheels all share one state,
 * and a test changes one thing at a time or compares two inputs. No engine or scene is needed.
 */
#include "platform/vehicle/TruckSoundLevels.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

TruckSoundInput rolling(float rpm, float load, float speed, SurfaceKind surface,
                        float slipRatio = 0.0f, float slipAngle = 0.0f, float spin = 10.0f) {
    TruckSoundInput in;
    in.rpm = rpm;
    in.load = load;
    in.speed = speed;
    for (WheelState& w : in.wheels) {
        w.contact = true;
        w.surface = surface;
        w.slipRatio = slipRatio;
        w.slipAngle = slipAngle;
        w.angularVelocity = spin;
    }
    return in;
}

TEST(TruckSoundLevels, TheEngineFollowsRpmAndLoad) {
    // Idle has still wheels and no load, so the load sound must be exactly silent, while the
    // pulling case must be clearly heard.
    const auto idle = truckSoundLevels(rolling(900, 0.0f, 0, SurfaceKind::Dirt, 0, 0, 0));
    const auto pulling = truckSoundLevels(rolling(3500, 1.0f, 15, SurfaceKind::Dirt));
    EXPECT_NEAR(idle.enginePitch, 900.0f / kEngineClipRpm, 1e-5f);
    EXPECT_NEAR(pulling.enginePitch, 3500.0f / kEngineClipRpm, 1e-5f);
    EXPECT_EQ(idle.loadVolume, 0.0f);
    EXPECT_GT(pulling.loadVolume, 0.6f);
    EXPECT_GT(idle.idleVolume, pulling.idleVolume);
    // A stalled or broken reading never drops the note below idle, nor makes it NaN.
    EXPECT_EQ(truckSoundLevels(rolling(0, 0, 0, SurfaceKind::Dirt)).enginePitch, idle.enginePitch);
    // NaN is unequal to everything, itself included, so this equality also shows that the NaN was
    // replaced.
    EXPECT_EQ(
        truckSoundLevels(rolling(std::nanf(""), std::nanf(""), 0, SurfaceKind::Dirt)).loadVolume,
        0.0f);
}

TEST(TruckSoundLevels, TyresAreHeardWhereTheySlideChurnOrWade) {
    struct Case {
        const char* what;
        TruckSoundInput in;
        bool skid, mud, water;
    };
    // Slip, angle and spin are all high here, so only the missing ground contact can keep the
    // tyres quiet.
    TruckSoundInput airborne = rolling(2000, 1, 10, SurfaceKind::Mud, 2.0f, 30.0f, 40);
    for (WheelState& w : airborne.wheels)
        w.contact = false;
    const Case cases[] = {
        {"rolling straight on dirt", rolling(2000, 0.5f, 10, SurfaceKind::Dirt), false, false,
         false},
        {"sliding sideways on rock", rolling(2000, 0.5f, 10, SurfaceKind::Rock, 0, 25), true, false,
         false},
        {"wheelspin on grass", rolling(3000, 1, 2, SurfaceKind::Grass, 1.5f, 0, 40), true, false,
         false},
        {"churning mud", rolling(3000, 1, 2, SurfaceKind::Mud, 1.5f, 0, 40), false, true, false},
        {"through water", rolling(2000, 0.5f, 8, SurfaceKind::Water), false, false, true},
        {"in the air", airborne, false, false, false},
    };
    for (const Case& c : cases) {
        const auto l = truckSoundLevels(c.in);
        // A volume above 0.2 counts as heard; each case checks all three sounds, so one that plays
        // on the wrong surface fails too.
        EXPECT_EQ(l.skidVolume > 0.2f, c.skid) << c.what;
        EXPECT_EQ(l.mudVolume > 0.2f, c.mud) << c.what;
        EXPECT_EQ(l.waterVolume > 0.2f, c.water) << c.what;
    }
}

} // namespace
} // namespace mh
