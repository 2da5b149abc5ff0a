#include "platform/render/SceneView.h"

#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace mh::test {
namespace {

using SceneViewTest = EngineFixture;

glm::vec3 toNdc(const SceneView& v, glm::vec3 world) {
    glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST_F(SceneViewTest, TheCameraLooksAlongItsForwardWithXRightAndYUp) {
    GameObject* cam = nullptr;
    loadScene("S", [&](Scene& s) {
        cam = &s.createObject("Cam");
        cam->addComponent<Camera>().background = {0.1f, 0.2f, 0.3f, 1.0f};
        cam->transform().setPosition({0, 2, -10});
    });
    auto v = SceneView::gather(*engine, 16.0f / 9.0f);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->background, Color(0.1f, 0.2f, 0.3f, 1.0f));
    glm::vec3 ahead = toNdc(*v, {0, 2, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(toNdc(*v, {1, 2, 0}).x, 0.05f);                   // +x is on the right
    EXPECT_GT(toNdc(*v, {0, 3, 0}).y, 0.05f);                   // +y is up
    EXPECT_LT(toNdc(*v, {0, 2, 5}).z, toNdc(*v, {0, 2, 50}).z); // farther is deeper
    glm::vec4 behind = v->projection * v->view * glm::vec4(0, 2, -20, 1);
    EXPECT_LT(behind.w, 0.0f);

    // Turned a quarter right, it looks along +x.
    cam->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    v = SceneView::gather(*engine, 1.0f);
    glm::vec3 right = toNdc(*v, {10, 2, -10});
    EXPECT_NEAR(right.x, 0.0f, 1e-5f);
    EXPECT_NEAR(right.y, 0.0f, 1e-5f);
}

TEST_F(SceneViewTest, GathersShownMeshesWithTheirOffsetAndSizeAndUsesTheFirstShownCamera) {
    loadScene("S", [](Scene& s) {
        auto& hiddenCam = s.createObject("HiddenCam");
        hiddenCam.addComponent<Camera>().fieldOfView = 10.0f;
        hiddenCam.setActive(false);
        s.createObject("Cam").addComponent<Camera>().background = colors::red;
        auto& truck = s.createObject("Truck");
        truck.transform().setPosition({5, 0, 0});
        truck.transform().setLocalScale({2, 2, 2});
        auto& body = truck.addComponent<MeshShape>();
        body.size = {1, 0.5f, 3};
        body.offset = {0, 1, 0};
        auto& gone = truck.addChild("Hidden");
        gone.addComponent<MeshShape>();
        gone.setActive(false);
    });
    auto v = SceneView::gather(*engine, 1.0f);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->background, colors::red);
    ASSERT_EQ(v->meshes.size(), 1u);
    // The unit box's top-front corner: scaled by the size, moved by the offset, then the transform.
    glm::vec3 corner = glm::vec3(v->meshes[0].model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_NEAR(corner.x, 5.0f + 2.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(corner.y, 2.0f * (1.0f + 0.25f), 1e-5f);
    EXPECT_NEAR(corner.z, 2.0f * 1.5f, 1e-5f);
}

TEST_F(SceneViewTest, NoShownCameraMeansNo3DView) {
    loadScene("S", [](Scene& s) { s.createObject("Box").addComponent<MeshShape>(); });
    EXPECT_FALSE(SceneView::gather(*engine, 1.0f));
}

} // namespace
} // namespace mh::test
