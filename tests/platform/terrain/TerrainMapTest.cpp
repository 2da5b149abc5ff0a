/*
 * Holds the terrain map to the physics engine and the map loader to its files. One deliberately
 * uneven map is compared with raycasts against a collider built from the same heights, then
 * sampled for edges, materials and water. The loader tests read the real testground folder, then
 * damaged copies of it in a temporary folder, where a bad map must still yield usable flat ground
 * and exactly one log line.
 */
#include "platform/terrain/TerrainMap.h"

#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/terrain/MapLoader.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace mh::test {
namespace {

namespace fs = std::filesystem;

/// A rough 9 x 7 map with uneven spacing, so a wrong diagonal or a swapped axis shows.
TerrainMap roughMap() {
    // Nine samples over 40 m are 5 m apart and seven over 36 m are 6 m apart, so swapping x and z
    // changes the result.
    MapSettings s;
    s.origin = {-30, 12};
    s.size = {40, 36};
    s.waterLevel = 1.5f;
    // The fixed seed gives the same heights on each call, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> h(0.0f, 6.0f);
    std::vector<float> heights(9 * 7);
    for (float& v : heights)
        v = h(rng);
    // Materials: a 2 x 1 image, all dirt on the west, half grass half mud on the east.
    return TerrainMap(s, 9, 7, heights, 2, 1, {255, 0, 0, 0, 0, 128, 128, 0});
}

class TerrainPhysicsTest : public EngineFixture {};

TEST_F(TerrainPhysicsTest, HeightBetweenSamplesIsTheHeightFieldsTriangle) {
    const TerrainMap map = roughMap();
    loadScene("S", [&](Scene& s) {
        GameObject& g = s.createObject("Ground");
        // The origin is a 2D point whose y is the world z. The object stands at the map's low
        // corner, not at its centre.
        g.transform().setPosition({map.settings().origin.x, 0, map.settings().origin.y});
        auto& c = g.addComponent<TerrainCollider>();
        c.samplesX = map.samplesX();
        c.samplesZ = map.samplesZ();
        c.size = map.settings().size;
        c.heights = map.sharedHeights();
        c.surfaceMap = &map;
    });
    std::mt19937 rng(3);
    // The map spans x -30 to 10 and z 12 to 48. Staying 0.1 m inside keeps the rays off the
    // border, where a hit would be doubtful.
    std::uniform_real_distribution<float> x(-29.9f, 9.9f), z(12.1f, 47.9f);
    for (int i = 0; i < 200; ++i) {
        const float px = x(rng), pz = z(rng);
        // Heights stay below 6 m, so a ray from 50 m starts above the ground everywhere.
        auto hit = Physics::raycast({px, 50, pz}, {0, -1, 0});
        ASSERT_TRUE(hit) << px << ", " << pz;
        // Four corners of a cell are rarely in one plane, so splitting it along the other diagonal
        // would give heights far outside these 2 mm.
        EXPECT_NEAR(hit->point.y, map.height(px, pz), 2e-3f) << px << ", " << pz;
    }
}

TEST(TerrainMapTest, SamplesAndEdges) {
    const TerrainMap map = roughMap();
    const glm::vec2 o = map.settings().origin;
    // On a sample the height is the sample; outside the map it is the nearest edge's.
    EXPECT_FLOAT_EQ(map.height(o.x + 3 * map.spacing().x, o.y + 2 * map.spacing().y),
                    map.sampleHeight(3, 2));
    // Both coordinates are clamped separately, so a point beyond a corner gets that corner's
    // sample; (8, 6) is the last of the 9 x 7.
    EXPECT_FLOAT_EQ(map.height(o.x - 100, o.y - 100), map.sampleHeight(0, 0));
    EXPECT_FLOAT_EQ(map.height(o.x + 1000, o.y + 1000), map.sampleHeight(8, 6));
    EXPECT_FALSE(map.contains(o.x - 0.1f, o.y));
}

TEST(TerrainMapTest, SurfaceSampleCarriesMaterialsAndWater) {
    const TerrainMap map = roughMap();
    const glm::vec2 o = map.settings().origin;
    // Each of the two texels is 20 m wide, with centres 10 m and 30 m from the west edge. At 1 m
    // and 39 m the points lie outside both centres, so no blending reaches them.
    SurfaceSample west = map.sample(o.x + 1, o.y + 10);
    EXPECT_FLOAT_EQ(west.weightOf(SurfaceKind::Dirt), 1.0f);
    SurfaceSample east = map.sample(o.x + 39, o.y + 10);
    // The weights are shares of their sum: 128 / (128 + 128) is 0.5, while 128 / 255 would be
    // 0.502 and miss the tolerance.
    EXPECT_NEAR(east.weightOf(SurfaceKind::Grass), 0.5f, 1e-3f);
    EXPECT_NEAR(east.weightOf(SurfaceKind::Mud), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(east.weightOf(SurfaceKind::Rock), 0.0f);
    // Half-way across the texels blend.
    EXPECT_NEAR(map.sample(o.x + 20, o.y).weightOf(SurfaceKind::Dirt), 0.5f, 1e-3f);
    for (float px : {-25.0f, -10.0f, 5.0f}) {
        const float ground = map.height(px, 30);
        // With water at 1.5 m, ground at 1.0 m is 0.5 m deep, and ground above the water gives 0
        // rather than a negative depth.
        EXPECT_FLOAT_EQ(map.sample(px, 30).waterDepth, std::max(0.0f, 1.5f - ground));
    }
}

// Without the environment variable the maps are looked up from the working directory, which must
// then be the source root.
fs::path sourceMaps() {
    const char* dir = std::getenv("MUDHAUL_SOURCE_DIR");
    return fs::path(dir ? dir : ".") / "data" / "maps";
}

TEST(MapLoaderTest, TheTestgroundHasItsLandmarks) {
    LogCapture log;
    auto map = MapLoader::load(sourceMaps() / "testground");
    // The flat ground used in place of a broken map has two samples a side, so more than two shows
    // that the real height image was loaded.
    ASSERT_GT(map->samplesX(), 2);
    EXPECT_EQ(log.lines().size(), 0u);
    // A flat start, then a 20 % slope from z 60 to z 120, a mud pit at z 190, a pond
    // with a wading shelf round a deep middle.
    EXPECT_NEAR(map->height(0, 10), map->height(0, 40), 0.05f);
    // Both points lie inside the slope, clear of its rounded ends: 20 % over 40 m is a rise of 8
    // m.
    EXPECT_NEAR((map->height(0, 110) - map->height(0, 70)) / 40.0f, 0.2f, 0.01f);
    EXPECT_GT(map->sample(0, 190).weightOf(SurfaceKind::Mud), 0.6f);
    EXPECT_GT(map->sample(0, 20).weightOf(SurfaceKind::Dirt), 0.9f);
    EXPECT_GT(map->waterDepth(-75, 30), 2.5f);
    EXPECT_NEAR(map->waterDepth(-51, 30), 0.4f, 0.05f);
    EXPECT_EQ(map->waterDepth(0, 0), 0.0f);
}

// Gives each test a scratch map folder named "broken". The members are public because the lambdas
// in the case table call them through a BrokenMapTest reference, which protected access would not
// allow.
class BrokenMapTest : public ::testing::Test {
public:
    void SetUp() override {
        // The test's name keeps tests of this class out of each other's folders.
        dir = fs::temp_directory_path() /
              ("mudhaul-map-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that stopped before TearDown may have left files here.
        fs::remove_all(dir);
        fs::create_directories(dir / "broken");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const char* file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the loader opens it.
        std::ofstream(dir / "broken" / file, std::ios::binary) << bytes;
    }
    void copy(const char* from, const char* to) {
        fs::copy_file(sourceMaps() / "testground" / from, dir / "broken" / to);
    }
    fs::path dir;
};

TEST_F(BrokenMapTest, OneErrorNamingTheFileAndFlatGround) {
    // One way to break a map, with the file the error must name and a piece of the reason it must
    // give.
    struct Case {
        const char* what;
        std::function<void(BrokenMapTest&)> make;
        const char* file;    // named in the error
        const char* because; // part of the reason given
    };
    // A valid descriptor, for the cases where an image is at fault. It gives no name, so the map's
    // name has to come from elsewhere.
    const std::string good = R"({"size": [100, 80], "fog": {"distance": 300}})";
    const Case cases[] = {
        {"descriptor is not JSON",
         [&](BrokenMapTest& t) {
             t.write("map.json", "{ \"size\": [100,");
             t.copy("height.png", "height.png");
         },
         "map.json", "not a JSON object"},
        {"descriptor value out of range",
         [&](BrokenMapTest& t) {
             t.write("map.json", R"({"size": [-5, 10]})");
             t.copy("height.png", "height.png");
         },
         "map.json", "size must hold numbers"},
        {"sun below the horizon",
         [&](BrokenMapTest& t) {
             t.write("map.json", R"({"sun": {"direction": [0, -1, 0]}})");
             t.copy("height.png", "height.png");
         },
         "map.json", "sun.direction"},
        {"height image missing", [&](BrokenMapTest& t) { t.write("map.json", good); }, "height.png",
         "not a PNG"},
        {"height image is not a picture",
         [&](BrokenMapTest& t) {
             t.write("map.json", good);
             t.write("height.png", "GIF89a nothing");
         },
         "height.png", "not a PNG"},
        {"height image of 8-bit grey",
         [&](BrokenMapTest& t) {
             t.write("map.json", good);
             // The material image is a valid PNG but has 8 bits a channel, so the format check
             // passes and the depth check is what fails.
             t.copy("material.png", "height.png");
         },
         "height.png", "not a 16-bit image"},
        {"material image is cut short",
         [&](BrokenMapTest& t) {
             t.write("map.json", good);
             t.copy("height.png", "height.png");
             std::ifstream in(sourceMaps() / "testground" / "material.png", std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), {});
             // The first third still holds the PNG signature, so the file passes as a PNG and
             // fails later, while its pixels are decoded.
             t.write("material.png", bytes.substr(0, bytes.size() / 3));
         },
         "material.png", "decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. Otherwise the missing height image would be found
        // among the files of the case before.
        fs::remove_all(dir / "broken");
        fs::create_directories(dir / "broken");
        c.make(*this);
        // A fresh capture for each case lets the count below be exactly one.
        LogCapture log;
        auto map = MapLoader::load(dir / "broken");
        // An assertion that stops the test, since the next lines read the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(c.file), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.because), std::string::npos) << log.lines()[0].text;
        // Two samples a side and the base height at an arbitrary point identify the flat ground.
        EXPECT_EQ(map->samplesX(), 2);
        EXPECT_EQ(map->height(3, 4), map->settings().baseHeight);
        // The name is the folder's, even when the descriptor could not be read.
        EXPECT_EQ(map->settings().name, "broken");
    }
}

TEST_F(BrokenMapTest, AnEmptyFolderIsFlatGroundWithAWarning) {
    LogCapture log;
    // SetUp leaves the folder empty. Having no map at all is a warning, unlike a damaged one,
    // which is an error.
    auto map = MapLoader::load(dir / "broken");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(map->samplesX(), 2);
    EXPECT_TRUE(map->contains(2900, -2900)); // wide enough that no level drives off it
}

} // namespace
} // namespace mh::test
