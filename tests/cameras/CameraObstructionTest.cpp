/*
 * Checks the truck's cameras in small scenes built in code: the follow camera must come closer
 * when a wall stands behind the truck, and the C key must move on through three camera components
 * on one object. The first test runs the same scene without and then with the wall, so the open
 * distance serves as the baseline. The second feeds key presses to Input by hand and reads back
 * which component is enabled after each one.
 */
#include "platform/vehicle/CameraObstruction.h"

#include "cameras/CameraCycle.h"
#include "cameras/OrbitAroundCamera.h"
#include "cameras/SmooothCameraold.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleFollowCamera.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class CameraObstructionTest : public EngineFixture {
protected:
    /// A truck at the origin facing +z, with a follow camera and, if asked, a wall behind it.
    void build(bool wall) {
        loadScene("S", [wall](Scene& s) {
            auto& truck = s.createObject("Truck");
            truck.setTag("Vehicle");
            truck.addComponent<BoxCollider>().size = {2, 2, 4}; // its own body never stops it
            if (wall) {
                auto& w = s.createObject("Wall");
                // Centred at height 2 and 10 tall, the wall covers y = -3 to 7, and x = -10 to 10,
                // so the camera's open place at z = -6 lies beyond it.
                w.transform().setPosition({0, 2, -4});
                w.addComponent<BoxCollider>().size = {20, 10, 1};
            }
            s.createObject("Camera").addComponent<VehicleFollowCamera>();
        });
    }
};

TEST_F(CameraObstructionTest, AWallBehindTheTruckPullsTheFollowCameraIn) {
    build(false);
    simulate(0.2);
    EXPECT_NEAR(engine->find("Camera")->transform().position().z, -6.0f, 1e-3f);

    build(true);
    simulate(0.2);
    // The scene was loaded again, so the camera is looked up afresh by name.
    const glm::vec3 p = engine->find("Camera")->transform().position();
    // The wall's near face is at z = -3.5; the lens keeps its radius in front of it.
    EXPECT_NEAR(p.z, -3.5f + CameraObstruction::kRadius, 0.05f);
    EXPECT_GT(p.y, 1.25f);
}

TEST_F(CameraObstructionTest, TheCameraKeyStepsThroughTheThreeCameras) {
    CameraCycle* cycle = nullptr;
    loadScene("S", [&](Scene& s) {
        s.createObject("Truck").setTag("Vehicle");
        auto& c = s.createObject("Camera");
        auto& follow = c.addComponent<VehicleFollowCamera>();
        auto& old = c.addComponent<SmooothCameraold>();
        auto& orbit = c.addComponent<OrbitAroundCamera>();
        cycle = &c.addComponent<CameraCycle>();
        cycle->follow = follow;
        cycle->oldFollow = old;
        cycle->orbit = orbit;
    });
    frames(2);
    GameObject& c = *engine->find("Camera");
    auto enabled = [&] {
        return std::array<bool, 3>{c.getComponent<VehicleFollowCamera>()->enabled(),
                                   c.getComponent<SmooothCameraold>()->enabled(),
                                   c.getComponent<OrbitAroundCamera>()->enabled()};
    };
    EXPECT_EQ(enabled(), (std::array<bool, 3>{true, false, false}));
    // The last row equals the starting state, which proves that a third press wraps round to the
    // first camera.
    const std::array<std::array<bool, 3>, 3> next{
        {{false, true, false}, {false, false, true}, {true, false, false}}};
    for (const auto& want : next) {
        Input::pressKey("C");
        Input::beginFrame(kStep); // the frame loop's input step
        frames(1);
        // The key is let go and a frame run before the next round, so each round is a new press
        // and not one long hold.
        Input::releaseKey("C");
        Input::beginFrame(kStep);
        frames(1);
        EXPECT_EQ(enabled(), want);
    }
    EXPECT_TRUE(c.getComponent<SmooothCameraold>()->target); // handed the truck
}

} // namespace
} // namespace mh::test
