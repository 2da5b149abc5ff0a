/*
 * Builds draw lists from hand-placed cubes and checks which copies survive, which mesh version
 * each one draws, and how the survivors are grouped. Every build reads the meshes from the shared
 * MeshLibrary, so a test that points the library at another directory has to put the shipped one
 * back for those that follow. The order of batches matters here: copies lit the cheap way go last,
 * then batches go by mesh id, then mirrored copies after plain ones. The last two tests leave
 * batching aside and check how the library finds versions and reports bad names.
 */
#include "platform/render/MeshBatchList.h"

#include "platform/core/Log.h"
#include "platform/render/MeshLibrary.h"
#include "support/UnitCube.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace mh::test {
namespace {

class MeshBatchListTest : public ::testing::Test {
protected:
    // Rock must be added before bush: the tests expect the rock's batch first, and batches of
    // equal kind are ordered by mesh id.
    MeshBatchListTest() {
        library.setDirectory("/nonexistent");
        rock = library.add("rock", unitCube());
        bush = library.add("bush", unitCube());
        // At the origin, looking along +z, 60 degrees high, 16:9.
        const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
        // With these angles the view reaches 0.58 m up and 1.03 m sideways per metre of depth,
        // which is what the positions in the tests are chosen against.
        frustum = ViewFrustum::fromViewProjection(
            glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) * view);
    }
    ~MeshBatchListTest() override { library.setDirectory(shipped); }

    // Scales first and moves second, so p stays the copy's world position whatever its scale.
    static MeshInstance at(int mesh, glm::vec3 p, float scale = 1.0f) {
        return {
            mesh, glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(scale)), {1, 1, 1, 1}};
    }

    MeshLibrary& library = MeshLibrary::shared();
    // Members initialise before the constructor's body runs, so this holds the directory as it was
    // before the body changes it. It must stay declared after library, which it reads.
    const std::filesystem::path shipped = library.directory();
    int rock = 0, bush = 0;
    ViewFrustum frustum;
    MeshBatchList list;
};

// Of 300 copies every third is a bush, which gives 100 bushes and 200 rocks, interleaved in the
// input but contiguous in the output.
TEST_F(MeshBatchListTest, AllCopiesOfAMeshGoTogetherInOneBatch) {
    std::vector<MeshInstance> copies;
    for (int i = 0; i < 300; ++i)
        copies.push_back(
            at(i % 3 == 0 ? bush : rock, {float(i % 20) - 10.0f, 0, 20.0f + 0.5f * float(i)}));
    MeshBatchList::Limits allLitAlike;
    // An infinite factor puts the distance for cheap lighting out of reach, so that rule can't
    // split a mesh into two batches.
    allLitAlike.distantFactor = std::numeric_limits<float>::infinity();
    list.build(copies, library, frustum, allLitAlike);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].mesh, rock);
    EXPECT_EQ(list.batches()[0].count, 200u);
    EXPECT_EQ(list.batches()[1].mesh, bush);
    EXPECT_EQ(list.batches()[1].first, 200u);
    EXPECT_EQ(list.batches()[1].count, 100u);
    ASSERT_EQ(list.instances().size(), 300u);
    // Scene order is kept inside a batch.
    EXPECT_EQ(list.instances()[0].model, copies[1].model);
    EXPECT_EQ(list.instances()[200].model, copies[0].model);

    // A mirrored copy winds its faces the other way, so it draws apart.
    copies.push_back(
        {rock, glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 30}), {-1, 1, 1}), {1, 1, 1, 1}});
    list.build(copies, library, frustum, allLitAlike);
    ASSERT_EQ(list.batches().size(), 3u);
    // The mirrored rock sorts between the plain rocks and the bushes, because the mesh id counts
    // before the mirroring.
    EXPECT_TRUE(list.batches()[1].mirrored);
    EXPECT_EQ(list.batches()[1].count, 1u);
}

TEST_F(MeshBatchListTest, LeavesOutWhatCannotBeSeen) {
    struct Case {
        const char* what;
        MeshInstance copy;
        bool kept;
    };
    MeshInstance clear = at(rock, {0, 0, 10});
    clear.tint.a = 0.0f;
    // Column 1 is the copy's y axis; with it zero the cube has no height and the matrix can't be
    // inverted.
    MeshInstance flat = at(rock, {0, 0, 10});
    flat.model[1] = glm::vec4(0.0f);
    // At 10 m the view is about 10.3 m wide to each side, so x = 60 is well outside, while the
    // cube of scale 4 at x = 8 reaches across the edge. Size counts relative to distance: at 600 m
    // the pebble is about 1386 radii away and is dropped, the hill only about 17 and stays.
    const Case cases[] = {
        {"ahead", at(rock, {0, 0, 10}), true},
        {"behind", at(rock, {0, 0, -10}), false},
        {"beside the view", at(rock, {60, 0, 10}), false},
        {"poking in from the side", at(rock, {8, 0, 10}, 4.0f), true},
        {"above the view", at(rock, {0, 80, 20}), false},
        {"past the far limit", at(rock, {0, 0, 1200}, 10.0f), false},
        {"a pebble far away", at(rock, {0, 0, 600}, 0.5f), false},
        {"a hill far away", at(rock, {0, 0, 600}, 40.0f), true},
        {"unknown mesh", at(77, {0, 0, 10}), false},
        {"clear tint", clear, false},
        {"flattened", flat, false},
    };
    for (const Case& c : cases) {
        // Each build replaces the result of the one before, so one list serves all the cases. The
        // empty braces take the default limits.
        list.build({c.copy}, library, frustum, {});
        EXPECT_EQ(list.instances().size(), c.kept ? 1u : 0u) << c.what;
    }
}

// Each distance limit is a factor times the copy's radius, so the bounds in metres below hold for
// unscaled cubes only.
TEST_F(MeshBatchListTest, FurtherCopiesDrawCheaperVersionsAndShrinkBeforeTheyVanish) {
    using Detail = MeshLibrary::Detail;
    const int rockMid = library.add("rock_mid", unitCube());
    const int rockFar = library.add("rock_far", unitCube());
    const int rockTiny = library.add("rock_tiny", unitCube());
    library.setVersion(rock, Detail::Middle, rockMid);
    library.setVersion(rock, Detail::Far, rockFar);
    library.setVersion(rock, Detail::Tiny, rockTiny);
    // The bush has only a far version: nearer it draws itself, further it keeps the far one.
    const int bushFar = library.add("bush_far", unitCube());
    library.setVersion(bush, Detail::Far, bushFar);
    MeshBatchList::Limits limits;
    limits.middleFactor = 20.0f;
    limits.farFactor = 50.0f;
    limits.tinyFactor = 100.0f;
    limits.sizeFactor = 200.0f;
    // The cube's radius is about 0.87 m: middle from 17 m, far from 43 m, tiny from 87 m, gone
    // from 173 m, shrinking from 130 m.
    struct Case {
        float z;
        int rockDrawn, bushDrawn;
        float scale;
    };
    // At 160 m the copy is 13.2 m short of vanishing at 173.2 m, in a shrinking band 43.3 m long:
    // 13.2 / 43.3 gives a scale of about 0.3.
    const Case cases[] = {{10, rock, bush, 1.0f},
                          {30, rockMid, bush, 1.0f},
                          {60, rockFar, bushFar, 1.0f},
                          {110, rockTiny, bushFar, 1.0f},
                          {160, rockTiny, bushFar, 0.3f}};
    for (const Case& c : cases) {
        list.build({at(rock, {0, 0, c.z}), at(bush, {0, 0, c.z})}, library, frustum, limits);
        ASSERT_EQ(list.batches().size(), 2u) << c.z;
        // Batches sort by the drawn mesh's id, and the rock's versions were added after the bush.
        const bool rockFirst = c.rockDrawn < c.bushDrawn;
        EXPECT_EQ(list.batches()[rockFirst ? 0 : 1].mesh, c.rockDrawn) << c.z;
        EXPECT_EQ(list.batches()[rockFirst ? 1 : 0].mesh, c.bushDrawn) << c.z;
        // Either batch may come first, but both copies have the same radius and distance and so
        // shrink alike; checking the first instance is enough.
        const glm::mat4& model = list.instances()[0].model;
        // The copies aren't rotated or scaled beforehand, so the length of the y axis is the
        // shrink factor itself.
        EXPECT_NEAR(glm::length(glm::vec3(model[1])), c.scale, 0.05f) << c.z;
        EXPECT_FLOAT_EQ(model[3].z, c.z) << "shrinks about its own origin";
    }
}

TEST_F(MeshBatchListTest, SmallCopiesOfPlainMeshesAreLitPerCornerAndDrawLast) {
    MeshData painted = unitCube();
    // Even an empty image makes the mesh count as textured, which is all this test needs.
    painted.textures.push_back(RgbaImage{});
    const int sign = library.add("sign", std::move(painted));
    MeshBatchList::Limits limits;
    limits.distantFactor = 50.0f; // from about 43 m for the cube
    // Rock and sign both stand past the 43 m bound, so only the texture tells them apart.
    list.build({at(rock, {0, 0, 100}), at(bush, {0, 0, 10}), at(sign, {0, 0, 100})}, library,
               frustum, limits);
    ASSERT_EQ(list.batches().size(), 3u);
    struct Expected {
        int mesh;
        bool distant;
    };
    // Near and painted copies first, whatever their mesh; a texture is never dropped.
    const Expected expected[] = {{bush, false}, {sign, false}, {rock, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.batches()[i].mesh, expected[i].mesh) << i;
        EXPECT_EQ(list.batches()[i].distant, expected[i].distant) << i;
    }
}

// Reads the real mesh files, so the library must be pointing at the shipped directory when this
// runs.
TEST(MeshLibraryTest, ShippedSceneryComesWithCheaperVersionsFoundBesideIt) {
    using Detail = MeshLibrary::Detail;
    MeshLibrary& library = MeshLibrary::shared();
    for (const char* name : {"tree_pine", "tree_round", "bush", "rock", "spray"}) {
        const int id = library.find(name);
        const int far = library.version(id, Detail::Far);
        const int tiny = library.version(id, Detail::Tiny);
        // Nothing registers these versions here: the library finds them by the suffix on the
        // mesh's name.
        EXPECT_EQ(far, library.find(std::string(name) + "_far")) << name;
        EXPECT_EQ(tiny, library.find(std::string(name) + "_tiny")) << name;
        // Each version at most half the faces of the one before, the tiny one a handful.
        const std::size_t faces[] = {
            library.mesh(id)->indices.size() / 3,
            library.mesh(library.version(id, Detail::Middle))->indices.size() / 3,
            library.mesh(far)->indices.size() / 3, library.mesh(tiny)->indices.size() / 3};
        EXPECT_LE(faces[2], faces[0] / 2) << name;
        EXPECT_LE(faces[3], faces[2] / 2) << name;
        EXPECT_LE(faces[3], 8u) << name;
        // The middle version is held only between its neighbours, since a mesh without one of its
        // own may answer with another version.
        EXPECT_LE(faces[1], faces[0]) << name;
        EXPECT_GE(faces[1], faces[2]) << name;
        // A version has no versions of its own.
        EXPECT_EQ(library.version(far, Detail::Tiny), far) << name;
    }
    const int pine = library.find("tree_pine");
    EXPECT_EQ(library.version(pine, Detail::Middle), library.find("tree_pine_mid"));
    const int coin = library.find("coin");
    // A mesh without cheaper versions answers with itself at every detail, so callers need no
    // special case.
    for (Detail d : {Detail::Full, Detail::Middle, Detail::Far, Detail::Tiny})
        EXPECT_EQ(library.version(coin, d), coin);
    // The missing id passes through unchanged instead of being looked up.
    EXPECT_EQ(library.version(MeshLibrary::kMissing, Detail::Tiny), MeshLibrary::kMissing);
}

TEST(MeshLibraryTest, AMeshThatCannotBeReadLogsOnceAndDrawsNothing) {
    LogCapture log;
    MeshLibrary& library = MeshLibrary::shared();
    const std::filesystem::path shipped = library.directory();
    library.setDirectory("/nonexistent");
    EXPECT_EQ(library.find("tree"), MeshLibrary::kMissing);
    // The failed read is remembered: this second request adds no line to the log.
    EXPECT_EQ(library.find("tree"), MeshLibrary::kMissing);
    EXPECT_EQ(library.find("../tree"), MeshLibrary::kMissing);
    // One line for both requests for "tree" and one for the name that climbs out of the directory,
    // which is logged as an error.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("/nonexistent/tree.glb"), std::string::npos);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
    // Code that draws must expect null for a missing mesh.
    EXPECT_EQ(library.mesh(MeshLibrary::kMissing), nullptr);
    library.setDirectory(shipped);
}

} // namespace
} // namespace mh::test
