/*
 * Checks the older follow camera, which moves its heading and height towards the target's by a
 * fraction of each frame and then places itself 10 behind. The fixture sets the yaw of both the
 * truck and the camera, so one frame shows how far the heading moved and which way round. Other
 * tests cover height, a stopped clock and the fallback object used when no vehicle is tagged.
 */
#include "cameras/SmooothCameraold.h"

#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Rotation.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

class SmooothCameraoldTest : public EngineFixture {
protected:
    void build(float targetYaw, float camYaw, float rotationDamping) {
        loadScene("Old", [=, this](Scene& s) {
            truck = &s.createObject("Truck");
            truck->setTag("Vehicle");
            truck->transform().setRotation(angleAxis(targetYaw, {0, 1, 0}));
            auto& cam = s.createObject("Cam");
            cam.transform().setRotation(angleAxis(camYaw, {0, 1, 0}));
            camera = &cam.addComponent<SmooothCameraold>();
            camera->rotationDamping = rotationDamping;
        });
    }
    // Yaw in degrees, which may come back as -90 or 270 for the same heading, so callers compare
    // it through deltaAngle.
    float heading() const { return eulerFromQuat(camera->transform().rotation()).y; }

    GameObject* truck = nullptr;
    SmooothCameraold* camera = nullptr;
};

TEST_F(SmooothCameraoldTest, HeadingFollowsTheShortWayAndSnapsAtFullDamping) {
    struct Case {
        float targetYaw, camYaw, damping, expectedHeading;
    };
    const float step = 3.0f * kStep; // the default damping's fraction of one frame
    // From 170 to -170 the short way is 20 degrees up through 180, so the result lies just above
    // 170; a plain blend of the two numbers would head down towards 0.
    const Case cases[] = {
        {90.0f, 0.0f, 3.0f, 90.0f * step},
        {-170.0f, 170.0f, 3.0f, 170.0f + 20.0f * step}, // across 180, not back through 0
        {170.0f, -170.0f, 3.0f, 190.0f - 20.0f * step},
        {135.0f, 0.0f, 60.0f / 0.9f, 135.0f}, // fraction above 1: straight there
        {-90.0f, 45.0f, 1000.0f, 270.0f},
    };
    for (const Case& c : cases) {
        build(c.targetYaw, c.camYaw, c.damping);
        frames(1);
        EXPECT_NEAR(deltaAngle(heading(), c.expectedHeading), 0.0f, 1e-3f)
            << c.targetYaw << " from " << c.camYaw;
        // Placed 10 behind the target along that heading, looking at it.
        const glm::vec3 p = camera->transform().position();
        // Height is left out here, since it is still rising in the first frame.
        const glm::vec3 back = angleAxis(c.expectedHeading, {0, 1, 0}) * glm::vec3(0, 0, -10);
        EXPECT_NEAR(glm::distance(glm::vec3(p.x, 0, p.z), back), 0.0f, 1e-3f);
    }
}

TEST_F(SmooothCameraoldTest, HeightDampsAndAPausedGameStillKeepsTheDistance) {
    build(0.0f, 0.0f, 3.0f);
    frames(1);
    // The height starts at 0, aims for 5 and has a damping of 2, so one frame covers 2 * kStep of
    // the gap.
    EXPECT_NEAR(camera->transform().position().y, 5.0f * 2.0f * kStep, 1e-5f);
    simulate(5.0);
    EXPECT_NEAR(camera->transform().position().y, 5.0f, 1e-3f);

    // With no scaled time passing, both damping fractions are 0, but the camera is still placed
    // anew every frame.
    Time::setTimeScale(0.0f);
    // The target is now 3 high, so an undamped camera would go to 8; it must stay at 5.
    truck->transform().setPosition({20, 3, 0});
    truck->transform().setRotation(angleAxis(90.0f, {0, 1, 0}));
    frames(5);
    // Heading and height stand still; the camera still sits 10 behind along the old heading.
    EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(20, 5, -10)), 0.0f, 1e-3f);
    EXPECT_NEAR(deltaAngle(heading(), 0.0f), 0.0f, 1e-3f);
}

TEST_F(SmooothCameraoldTest, WithoutATruckItFollowsCamLookAt) {
    loadScene("Old",
              [&](Scene& s) { camera = &s.createObject("Cam").addComponent<SmooothCameraold>(); });
    frames(3); // nothing to follow: nothing happens
    EXPECT_EQ(camera->transform().position(), glm::vec3(0.0f));

    // Created after frames have already run, so this also shows that the camera keeps looking
    // until it finds something.
    auto& point = engine->createObject("CamLookAt");
    point.transform().setPosition({0, 0, 50});
    frames(1);
    EXPECT_EQ(camera->target.get(), &point);
    // Ten behind a point at z = 50, with the heading still 0.
    EXPECT_NEAR(camera->transform().position().z, 40.0f, 1e-3f);
}

} // namespace
} // namespace mh::test
