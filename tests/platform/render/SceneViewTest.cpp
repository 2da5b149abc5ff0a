/*
 * Loads small scenes, gathers them into a SceneView and checks what a renderer would get: the
 * camera's matrices and background, the model matrices of shown shapes, and the scattered props
 * worth passing on. Gathering yields null when no camera is shown, so the tests assert the pointer
 * before reading it. It culls props only by distance and size, not by the sides of the view,
 * because a copy out of sight may still matter to the shadows.
 */
#include "platform/render/SceneView.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/PropField.h"
#include "support/EngineFixture.h"
#include "support/UnitCube.h"

#include <glm/gtc/quaternion.hpp>

namespace mh::test {
namespace {

using SceneViewTest = EngineFixture;

// Divides by w, so the result has meaning only for points in front of the camera, where w is
// positive.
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
    // The camera stands at z = -10, so this point is 10 m straight ahead and lands in the centre.
    glm::vec3 ahead = toNdc(*v, {0, 2, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(toNdc(*v, {1, 2, 0}).x, 0.05f);                   // +x is on the right
    EXPECT_GT(toNdc(*v, {0, 3, 0}).y, 0.05f);                   // +y is up
    EXPECT_LT(toNdc(*v, {0, 2, 5}).z, toNdc(*v, {0, 2, 50}).z); // farther is deeper
    // Stays in clip space: dividing by a negative w would mirror the point and make it look as if
    // it were ahead.
    glm::vec4 behind = v->projection * v->view * glm::vec4(0, 2, -20, 1);
    EXPECT_LT(behind.w, 0.0f);

    // Turned a quarter right, it looks along +x.
    cam->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The view is a snapshot, so it is gathered again after the camera turns. The point tested
    // next lies 10 m from the camera along +x.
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
        // Created after the hidden camera, so the red background shows that the inactive one was
        // passed over.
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
    // By hand: x is 0.5 * 1 * 2 + 5 = 6, y is (0.5 * 0.5 + 1) * 2 = 2.5, z is 0.5 * 3 * 2 = 3. The
    // offset is scaled by the transform but not by the size.
    EXPECT_NEAR(corner.x, 5.0f + 2.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(corner.y, 2.0f * (1.0f + 0.25f), 1e-5f);
    EXPECT_NEAR(corner.z, 2.0f * 1.5f, 1e-5f);
}

TEST_F(SceneViewTest, ScatteredPropsJoinOnlyWhereAPassCouldDrawThem) {
    MeshLibrary& library = MeshLibrary::shared();
    const std::filesystem::path shipped = library.directory();
    library.setDirectory("/nonexistent");
    library.add("cube", unitCube()); // radius about 0.87
    // Each position must be unique among the cases, since the check below recognises a copy by its
    // position alone; that is why the large one stands at x = 1.
    struct Case {
        const char* what;
        glm::vec3 position;
        float scale;
        bool kept;
    };
    // The camera's far clip is 1000 m; a copy goes beyond about 220 times its radius.
    const Case cases[] = {
        {"near, ahead", {0, 0, 10}, 1.0f, true},
        {"near, behind: it may cast a shadow into view", {0, 0, -10}, 1.0f, true},
        {"small, just inside its size limit", {0, 0, 185}, 1.0f, true},
        {"small, past its size limit", {0, 0, 200}, 1.0f, false},
        {"large, as far", {1, 0, 200}, 4.0f, true},
        {"huge, past the far clip", {0, 0, 1300}, 100.0f, false},
        {"mirrored, near", {5, 0, 5}, -1.0f, true},
    };
    loadScene("S", [&](Scene& s) {
        s.createObject("Cam").addComponent<Camera>();
        auto& field = s.createObject("Scatter").addComponent<PropField>();
        // Props refer to these names by index: 1 names a mesh that can't be read, and 2 is past
        // the end.
        field.meshes = {"cube", "not-there"};
        for (const Case& c : cases)
            field.props.push_back(PropField::Prop::at(0, c.position, 0.0f, c.scale));
        field.props.push_back(PropField::Prop::at(1, {0, 0, 10}, 0.0f, 1.0f)); // unreadable
        field.props.push_back(PropField::Prop::at(2, {0, 0, 10}, 0.0f, 1.0f)); // no such mesh
    });
    const SceneView* v = SceneView::gather(*engine, 1.0f);
    // Put back before the assertion, which would otherwise leave the test with the shared library
    // still redirected.
    library.setDirectory(shipped);
    ASSERT_TRUE(v);
    for (const Case& c : cases) {
        const bool found = std::any_of(v->instances.begin(), v->instances.end(), [&](auto& i) {
            return glm::vec3(i.model[3]) == c.position;
        });
        EXPECT_EQ(found, c.kept) << c.what;
    }
    // Five cases are kept. The count also catches the two bad props, which share their position
    // with the first case and so would slip past the search above.
    EXPECT_EQ(v->instances.size(), 5u);
}

// The scene does hold a shape, so it is the lack of a camera alone that makes the result null.
TEST_F(SceneViewTest, NoShownCameraMeansNo3DView) {
    loadScene("S", [](Scene& s) { s.createObject("Box").addComponent<MeshShape>(); });
    EXPECT_FALSE(SceneView::gather(*engine, 1.0f));
}

} // namespace
} // namespace mh::test
