/*
 * Checks that the camera script holds the pose the camera had at creation and lays a shake over it
 * on the frames that draw one. The fixture builds a shake template, a pool, a manager with one
 * named shake, and a camera under a turned rig. Nudger disturbs the camera every frame, so a test
 * passes only if the script sets the pose again each time. Tests add a shake through the manager
 * and compare the camera with the result the manager publishes.
 */
#include "cameras/MyCameraScript.h"

#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "shake/Clock.h"
#include "shake/IPool.h"
#include "shake/ShakeInfo.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeProcessor.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

/// Other code that moves the camera earlier in the same frame.
class Nudger : public Behaviour {
    MH_COMPONENT(Nudger)
    void update() override {
        // Both changes are relative to the current pose, so they would add up if nobody undid
        // them: 30 frames would turn the camera by 300 degrees.
        transform().translate({0.5f, 0, 0});
        transform().rotateLocal(angleAxis(10.0f, {0, 1, 0}));
    }
};

class MyCameraScriptTest : public EngineFixture {
protected:
    void SetUp() override {
        loadScene("Shake", [&](Scene& s) {
            auto& tmpl = s.createObject("ShakeTemplate");
            tmpl.addComponent<ShakeProcessor>();
            tmpl.setActive(false);
            auto& pool = s.createObject("Pool").addComponent<IPool>();
            IPoolEntry entry;
            entry.Name = "Shake";
            entry.Object = &tmpl;
            entry.MaxNumber = 4;
            pool.entries.push_back(entry);

            // The camera sits under a rig, so the shake applies on its local side.
            auto& rig = s.createObject("Rig");
            // With the rig turned by 90 degrees, a shake wrongly added along world axes would land
            // in another place and fail the test.
            rig.transform().setPosition({0, 10, 0});
            rig.transform().setRotation(angleAxis(90.0f, {0, 1, 0}));
            auto& cam = rig.addChild("Main Camera");
            cam.setTag("MainCamera");
            cam.transform().setLocalPosition({1, 2, 3});
            cam.transform().setLocalRotation(angleAxis(-20.0f, {1, 0, 0}));
            cam.addComponent<Camera>();
            cam.addComponent<Nudger>();
            script = &cam.addComponent<MyCameraScript>();

            auto& managerObj = s.createObject("CameraShake");
            managerObj.addComponent<ShakeManager>();
            managerObj.addComponent<Clock>();
            // The child's name is the one AddShake is given below.
            managerObj.addChild("Hit").addComponent<ShakeInfo>();
        });
        cam = &script->transform();
        // Taken after loading but before any frame, so Nudger has not touched the pose yet.
        restPos = cam->position();
        restRot = cam->rotation();
    }

    MyCameraScript* script = nullptr;
    Transform* cam = nullptr;
    glm::vec3 restPos{0.0f};
    glm::quat restRot{1, 0, 0, 0};
};

TEST_F(MyCameraScriptTest, WithoutShakesTheCameraHoldsItsCreationPose) {
    frames(30);
    EXPECT_NEAR(glm::distance(cam->position(), restPos), 0.0f, 1e-5f);
    EXPECT_NEAR(quatAngle(cam->rotation(), restRot), 0.0f, 1e-3f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MyCameraScriptTest, DrawFramesAddTheShakeOnTheLocalSideOthersRestoreThePose) {
    frames(1);
    ShakeProcessor* shake = ShakeManager::I->AddShake("Hit");
    ASSERT_NE(shake, nullptr);
    frames(1); // the first frame of a shake always draws
    const ShakeResult& result = ShakeManager::I->ShakeResult;
    // These two checks keep the comparison from passing on a frame with no shake or a zero offset.
    ASSERT_TRUE(result.DoProcessShake);
    ASSERT_GT(glm::length(result.ShakeLocalPos), 0.0f);
    const glm::vec3 localRest(1, 2, 3);
    EXPECT_NEAR(glm::distance(cam->localPosition(), localRest + result.ShakeLocalPos), 0.0f, 1e-5f);
    // The shake multiplies on the right, so it turns about the camera's own tilted axes; on the
    // left it would turn about the rig's.
    const glm::quat expectedRot = angleAxis(-20.0f, {1, 0, 0}) * result.ShakeLocalRot;
    EXPECT_NEAR(quatAngle(cam->localRotation(), expectedRot), 0.0f, 1e-3f);

    frames(1); // a frame between draws
    // Makes sure this really is a frame without a draw before the restored pose is checked.
    ASSERT_FALSE(ShakeManager::I->ShakeResult.DoProcessShake);
    EXPECT_NEAR(glm::distance(cam->position(), restPos), 0.0f, 1e-5f);
    EXPECT_NEAR(quatAngle(cam->rotation(), restRot), 0.0f, 1e-3f);
}

} // namespace
} // namespace mh::test
