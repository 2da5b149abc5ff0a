/*
 * Checks that a follow camera started without a target finds a truck that is shown later, and
 * places itself behind it.
 */
#include "platform/vehicle/VehicleFollowCamera.h"

#include "support/EngineFixture.h"

namespace mh::test {
namespace {

using VehicleFollowCameraTest = EngineFixture;

TEST_F(VehicleFollowCameraTest, PicksUpATruckShownAfterTheCameraStarted) {
    loadScene("S", [](Scene& s) {
        s.createObject("Camera").addComponent<VehicleFollowCamera>();
        auto& truck = s.createObject("Truck");
        truck.setTag("Vehicle");
        truck.transform().setPosition({10, 0, 20});
        truck.setActive(false); // a setup shows it on start, after the camera's start
    });
    // These frames let the camera start and look while the truck is still hidden, so the target
    // must be empty.
    frames(3);
    auto* camera = engine->find("Camera")->getComponent<VehicleFollowCamera>();
    EXPECT_FALSE(camera->target);
    engine->findIncludingHidden("Truck")->setActive(true);
    simulate(0.1);
    ASSERT_TRUE(camera->target);
    glm::vec3 p = engine->find("Camera")->transform().position();
    // The camera ends 2.5 m above the truck and 6 m behind it: 20 - 6 = 14 along z.
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.5f, 1e-3f);
    EXPECT_NEAR(p.z, 14.0f, 1e-3f);
}

} // namespace
} // namespace mh::test
