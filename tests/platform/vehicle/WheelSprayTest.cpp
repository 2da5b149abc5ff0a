#include "platform/vehicle/WheelSpray.h"

#include "platform/fx/ParticleCloud.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/Truck.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class WheelSprayTest : public EngineFixture {
protected:
    /// A truck with spray on flat ground of `surface`, settled at rest.
    void yard(SurfaceKind surface) {
        loadScene("Yard", [&](Scene& s) {
            GameObject& g = s.createObject("Ground");
            g.transform().setPosition({0, -0.5f, 0});
            auto& box = g.addComponent<BoxCollider>();
            box.size = {1000, 1, 1000};
            box.surface = surface;
            GameObject& t = s.createObject("Truck");
            truck = &t.addComponent<Truck>();
            cloud = &t.addComponent<ParticleCloud>();
            t.addComponent<WheelSpray>();
        });
        simulate(0.5);
    }
    Truck* truck = nullptr;
    ParticleCloud* cloud = nullptr;
};

TEST_F(WheelSprayTest, AStandingTruckThrowsNothingAndASpinningStartThrowsWhatItStandsOn) {
    yard(SurfaceKind::Mud);
    simulate(1.0);
    EXPECT_EQ(cloud->aliveCount(), 0u);

    truck->input.throttle = 1.0f; // full throttle from rest spins the driven wheels in mud
    simulate(0.5);
    EXPECT_GT(cloud->aliveCount(), 5u);
    for (const auto& p : cloud->particles()) {
        if (!p.alive()) continue;
        EXPECT_LT(p.color.r, 0.4f); // dark mud, not dust
    }

    truck->input.throttle = 0.0f;
    truck->input.handbrake = true; // the foot brake would back it up once stopped
    simulate(4.0);                 // skids to a stop, locked wheels throwing more on the way
    ASSERT_NEAR(truck->speed(), 0.0f, 0.05f);
    simulate(1.5); // then every bit lands and fades; the pool never grew
    EXPECT_EQ(cloud->aliveCount(), 0u);
    EXPECT_EQ(cloud->particles().size(), 256u);
}

} // namespace
} // namespace mh::test
