#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshShape.h"
#include "platform/render/SceneView.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

/// Moves its object 1 m along +x per physics tick, as a follow camera does.
class TickMover : public Behaviour {
    MH_COMPONENT(TickMover)
    void fixedUpdate() override {
        transform().setPosition(transform().position() + glm::vec3(1, 0, 0));
    }
};

using DrawnBetweenStepsTest = EngineFixture;

TEST_F(DrawnBetweenStepsTest, BodiesAndTickCamerasAreDrawnBetweenTheirLastTwoStepsAtAnyFrameRate) {
    GameObject* ball = nullptr;
    GameObject* cam = nullptr;
    loadScene("S", [&](Scene& s) {
        cam = &s.createObject("Cam");
        cam->addComponent<Camera>();
        cam->addComponent<TickMover>();
        ball = &s.createObject("Ball");
        ball->transform().setPosition({0, 100, 0});
        ball->addComponent<SphereCollider>();
        ball->addComponent<RigidBody>().useGravity = false;
        // A part riding on the body is drawn with it.
        ball->addChild("Decal").addComponent<MeshShape>();
    });
    frames(5);
    ball->getComponent<RigidBody>()->setVelocity({0, 0, 6}); // 0.1 m per step
    const float step = Time::fixedDeltaTime();
    for (int i = 0; i < 2; ++i) {
        engine->frame(step);
        SceneView::gather(*engine, 1.0f); // the renderer sees every frame
    }

    // Rendering at four times the physics rate: a step, then three frames between steps.
    double previousZ = -1;
    float previousX = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const float stepZ = ball->transform().position().z;
        auto v = SceneView::gather(*engine, 1.0f);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->meshes.size(), 1u);
        const float drawnZ = v->meshes[0].model[3].z;
        // Never ahead of physics, never more than a step behind, and always moving on.
        EXPECT_LE(drawnZ, stepZ + 1e-4f) << i;
        EXPECT_GE(drawnZ, stepZ - 0.1f - 1e-4f) << i;
        EXPECT_GT(drawnZ, previousZ) << i;
        EXPECT_GT(v->eye.x, previousX) << i;
        EXPECT_LE(v->eye.x, cam->transform().position().x + 1e-4f) << i;
        previousZ = drawnZ;
        previousX = v->eye.x;
        engine->frame(step / 4);
    }
    // Game logic reads the step's pose.
    EXPECT_NEAR(std::fmod(ball->transform().position().z + 1e-4f, 0.1f), 0.0f, 1e-3f);
}

} // namespace
} // namespace mh::test
