/*
 * Casts rays into a scene that SetUp builds from the collider kinds under test, spaced along x so
 * that a ray can pick out one of them. The main test is a table of rays with the object, point and
 * normal expected. The others move or hide things between casts, or load a scene of their own in
 * place of the shared one. Rays are cast straight through Physics, without a world being passed
 * in.
 */
#include "PhysicsTestSupport.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class RaycastTest : public EngineFixture {
protected:
    void SetUp() override {
        loadScene("S", [](Scene& s) {
            ground(s);
            // Covers x 9 to 11 and y 0 to 4, which gives the side hit at x = 9 and the top hit at
            // y = 4.
            box(s, "Pillar", {10, 2, 0}, {2, 4, 2}, false);
            GameObject& hidden = box(s, "Glass", {20, 2, 0}, {2, 4, 2}, false);
            // Same shape as the pillar, so the layer is what makes default rays pass it.
            hidden.setLayer(Physics::kIgnoreRaycastLayer);
            // Hangs between y 3 and 7 above the origin, right in the path of the ray that must
            // still reach the ground.
            triggerBox(s, "Gate", {0, 5, 0}, {4, 4, 4});
            GameObject& ball = s.createObject("Ball");
            ball.transform().setPosition({-10, 3, 0});
            ball.addComponent<SphereCollider>().radius = 1.0f;

            // A ramp of two triangles rising from y 0 at x 30 to y 5 at x 40.
            GameObject& ramp = s.createObject("Ramp");
            auto& mesh = ramp.addComponent<MeshCollider>();
            // Rising 5 over 10 gives the unit normal (-5, 10, 0) / sqrt(125) = (-0.447, 0.894, 0),
            // and halfway, at x = 35, a height of 2.5.
            mesh.vertices = {{30, 0, -5}, {40, 5, -5}, {40, 5, 5}, {30, 0, 5}};
            mesh.indices = {0, 1, 2, 0, 2, 3};

            // A 3 × 3 height field 20 m square whose middle sample stands 4 m high.
            GameObject& hill = s.createObject("Hill");
            // The position is the grid's corner: 20 m from (50, -10) puts the middle sample at x
            // 60, z 0. The 0.01 lift keeps the flat edges from coinciding with the top of the
            // ground, and makes the peak 4.01.
            hill.transform().setPosition({50, 0.01f, -10});
            auto& terrain = hill.addComponent<TerrainCollider>();
            terrain.samplesX = terrain.samplesZ = 3;
            terrain.size = {20, 20};
            terrain.heights = std::make_shared<const std::vector<float>>(
                std::vector<float>{0, 0, 0, 0, 4, 0, 0, 0, 0});
        });
    }
};

TEST_F(RaycastTest, FirstHitAlongTheRay) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        int mask;
        const char* object; // nullptr: no hit
        glm::vec3 point;
        glm::vec3 normal;
        // Turned off for the peak, where several slopes meet and no single normal can be expected.
        bool checkNormal = true;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const int all = Physics::kDefaultLayers;
    // The mask holds one bit per layer: 1 << 0 admits layer 0 alone, and 0 admits nothing. The ray
    // past the glass starts at x = 15 and ends at 25, short of the ramp at 30. A zero direction
    // must give no hit rather than a NaN.
    const Case cases[] = {
        {"down onto the ground", {3, 10, 3}, {0, -1, 0}, inf, all, "Ground", {3, 0, 3}, {0, 1, 0}},
        {"a direction of any length",
         {3, 10, 3},
         {0, -7, 0},
         inf,
         all,
         "Ground",
         {3, 0, 3},
         {0, 1, 0}},
        {"sideways into a pillar", {0, 1, 0}, {1, 0, 0}, inf, all, "Pillar", {9, 1, 0}, {-1, 0, 0}},
        {"a sphere", {-10, 10, 0}, {0, -1, 0}, inf, all, "Ball", {-10, 4, 0}, {0, 1, 0}},
        {"too short", {3, 10, 3}, {0, -1, 0}, 5.0f, all, nullptr, {}, {}},
        {"through a trigger volume",
         {0, 10, 0},
         {0, -1, 0},
         inf,
         all,
         "Ground",
         {0, 0, 0},
         {0, 1, 0}},
        {"past a collider on the ignored layer", {15, 1, 0}, {1, 0, 0}, 10, all, nullptr, {}, {}},
        {"the ground only", {10, 10, 0}, {0, -1, 0}, inf, 1 << 0, "Pillar", {10, 4, 0}, {0, 1, 0}},
        {"no layers", {3, 10, 3}, {0, -1, 0}, inf, 0, nullptr, {}, {}},
        {"up into the sky", {3, 10, 3}, {0, 1, 0}, inf, all, nullptr, {}, {}},
        {"no direction", {3, 10, 3}, {0, 0, 0}, inf, all, nullptr, {}, {}},
        {"onto a triangle mesh",
         {35, 10, 0},
         {0, -1, 0},
         inf,
         all,
         "Ramp",
         {35, 2.5f, 0},
         {-0.447f, 0.894f, 0}},
        {"onto a height field peak",
         {60, 10, 0},
         {0, -1, 0},
         inf,
         all,
         "Hill",
         {60, 4.01f, 0},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics::raycast(c.origin, c.direction, c.maxDistance, c.mask);
        // Rows without an object end here, since an empty result has no fields to check.
        if (!c.object) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        ASSERT_TRUE(hit->object);
        EXPECT_EQ(hit->object->name(), c.object);
        EXPECT_NEAR(glm::distance(hit->point, c.point), 0.0f, 0.05f);
        // The distance is in metres, not in multiples of the direction: the ray along (0, -7, 0)
        // must also report 10.
        EXPECT_NEAR(hit->distance, glm::distance(c.origin, c.point), 0.05f);
        if (c.checkNormal) {
            EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 0.01f);
        }
    }
}

TEST_F(RaycastTest, SeesWhereCodeHasJustMovedThings) {
    GameObject* pillar = engine->find("Pillar");
    pillar->transform().setPosition({5, 2, 0});
    // No frame has run since the move, so the query itself must take up the new place: the face is
    // now at 5 - 1 = 4.
    auto hit = Physics::raycast({0, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4.0f, 0.05f);
    pillar->setActive(false);
    // The limit of 25 matters: with the pillar gone, a longer ray at y = 1 would meet the ramp at
    // x = 32.
    hit = Physics::raycast({0, 1, 0}, {1, 0, 0}, 25.0f);
    EXPECT_FALSE(hit.has_value());
}

TEST_F(RaycastTest, AStaticMovesWithAParentThatCodeMoves) {
    GameObject& sign = engine->activeScene().createObject("Sign");
    sign.transform().setPosition({0, 0, 30});
    GameObject& board = sign.addChild("Board");
    board.transform().setLocalPosition({0, 2, 0});
    board.addComponent<BoxCollider>().size = {2, 2, 2};
    frames(3); // settled: nothing is read again while it stays put
    // The board's near face is at z = 29, 4 m from the origin of the ray.
    ASSERT_TRUE(Physics::raycast({0, 2, 25}, {0, 0, 1}, 10.0f).has_value());
    sign.transform().setPosition({0, 0, 60});
    frames(3);
    // The collider must have left its old place as well as arrived at the new one, 4 m from z =
    // 55.
    EXPECT_FALSE(Physics::raycast({0, 2, 25}, {0, 0, 1}, 10.0f).has_value());
    auto hit = Physics::raycast({0, 2, 55}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4.0f, 0.05f);
}

TEST_F(RaycastTest, NoWorldNoHit) {
    // Replaces the scene from SetUp with one that has no physics at all.
    loadScene("Empty", [](Scene&) {});
    EXPECT_FALSE(Physics::raycast({0, 10, 0}, {0, -1, 0}).has_value());
}

TEST_F(RaycastTest, BadMeshAndGridDataIsReportedAndLeftOut) {
    loadScene("S", [](Scene& s) {
        GameObject& ramp = s.createObject("Ramp");
        auto& mesh = ramp.addComponent<MeshCollider>();
        // Index 7 is out of range for three vertices, so the second triangle is dropped. The first
        // still covers (0.2, 0.2), because 0.2 + 0.2 is below 1.
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        mesh.indices = {0, 1, 2, 0, 1, 7};
        GameObject& hill = s.createObject("Hill");
        auto& terrain = hill.addComponent<TerrainCollider>();
        terrain.samplesX = 4;
        terrain.samplesZ = 4;
        terrain.heights = std::make_shared<const std::vector<float>>(std::vector<float>{1, 2, 3});
    });
    frames(2);
    EXPECT_TRUE(
        log.contains("MeshCollider on \"Ramp\": 1 triangles name vertices the mesh does not "
                     "have; they are left out."));
    EXPECT_TRUE(
        log.contains("TerrainCollider on \"Hill\": a 4 x 4 grid needs at least 2 x 2 samples, a "
                     "positive size and 16 heights (it has 3); it collides with nothing."));
    // The good triangle still stands.
    EXPECT_TRUE(Physics::raycast({0.2f, 1, 0.2f}, {0, -1, 0}).has_value());
}

} // namespace
} // namespace mh::test
