/*
 * Lets the autopilot drive trucks over the testground map and checks that they arrive, stay
 * upright and take a plausible time. Each run rebuilds the scene, engages the autopilot and then
 * steps frames until the goal or the time limit is reached.
 */
#include "TestgroundDrive.h"

#include <array>
#include <cstdio>
#include <glm/geometric.hpp>

namespace mh::test {
namespace {

using AutopilotTest = TestgroundDrive;

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST_F(AutopilotTest, EveryTruckIsDrivenUpTheSlopeThroughTheMudAndRoundTheBend) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("truck " + std::to_string(i));
        build(i);
        Autopilot::setEngaged(true);
        bool flipped = false;
        // The stop condition runs before each step, so it also latches a flip: a truck that rolls
        // over and rights itself still fails.
        const double took = driveUntil(150, [&] {
            flipped = flipped || truck->upsideDown();
            return flatDistance(position(), route.back()) < 8;
        });
        std::printf("truck %d: the testground route in %.1f s\n", i, took);
        EXPECT_LT(flatDistance(position(), route.back()), 8.0f);
        EXPECT_FALSE(flipped);
        EXPECT_EQ(truckObject->getComponent<TruckRecovery>()->recoveries(), 0);
    }
}

TEST_F(AutopilotTest, TheMudHoldsUpTheWeakestTruckMoreThanTheStrongest) {
    // From a standstill just short of the pit, so no run-up carries a truck through.
    const glm::vec2 pit = landmark("mudPit");
    double took[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? 0 : 4;
        build(i, pit - glm::vec2(0, 14));
        Autopilot::setEngaged(true);
        took[k] = driveUntil(60, [&] { return position().z > pit.y + 14; });
        std::printf("truck %d: through the mud pit from rest in %.2f s\n", i, took[k]);
        EXPECT_LT(took[k], 60.0) << "truck " << i << " stuck in the mud";
    }
    // If the strongest truck takes 6 s, the weakest must need more than 6.9 s.
    EXPECT_GT(took[0], took[1] * 1.15);
}

} // namespace
} // namespace mh::test
