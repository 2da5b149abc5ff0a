#include "platform/terrain/PropScatter.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// 200 x 200 m of flat ground: dirt on the west, grass on the east (blended from x = 75 to 125);
/// a road up the middle; a pond in the south-east corner.
TerrainMap field(std::uint32_t seed = 5) {
    MapSettings s;
    s.origin = {0, 0};
    s.size = {200, 200};
    s.seed = seed;
    s.waterLevel = 1.0f;
    s.routes = {{{100, 0}, {100, 200}}};
    s.routeWidth = 10.0f;
    PropSet grass;
    grass.name = "grass";
    grass.meshes = {"tuft_a", "tuft_b"};
    grass.density = {0, 200, 0, 0}; // per hectare: none on dirt
    grass.keepOff = 5.0f;
    s.propSets = {grass};
    std::vector<float> heights(5 * 5, 2.0f);
    heights[4] = heights[3] = heights[9] = heights[8] = -1.0f; // the pond, under the water line
    std::vector<std::uint8_t> materials = {
        255, 0,   0, 0, 255, 0,   0, 0,  // 4 x 1 texels:
        0,   255, 0, 0, 0,   255, 0, 0}; // dirt, dirt, grass, grass
    return TerrainMap(s, 5, 5, heights, 4, 1, materials);
}

TEST(PropScatterTest, GrowsByMaterialOffTheRoadAndOutOfTheWater) {
    const TerrainMap map = field();
    const auto props = PropScatter::place(map);
    // About two hectares of grass at 200 a hectare, less the road's strip and the pond.
    EXPECT_GT(props.size(), 200u);
    EXPECT_LT(props.size(), 450u);
    bool both = false;
    for (const PropPlacement& p : props) {
        EXPECT_GT(p.position.x, 75.0f) << "on dirt";
        EXPECT_GE(std::abs(p.position.x - 100.0f), 5.0f + 5.0f) << "on the road";
        EXPECT_EQ(map.waterDepth(p.position.x, p.position.z), 0.0f) << "in the pond";
        EXPECT_FLOAT_EQ(p.position.y, map.height(p.position.x, p.position.z));
        EXPECT_LT(p.mesh, 2u);
        both = both || p.mesh == 1;
    }
    EXPECT_TRUE(both);
}

TEST(PropScatterTest, TheSameSeedGivesTheSameMapAndTheDensitySettingThins) {
    const auto a = PropScatter::place(field(5));
    const auto b = PropScatter::place(field(5));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].yaw, b[i].yaw);
    }
    const auto other = PropScatter::place(field(6));
    EXPECT_FALSE(other.size() == a.size() && other.front().position == a.front().position);
    const auto half = PropScatter::place(field(5), 0.5f);
    EXPECT_NEAR(double(half.size()) / double(a.size()), 0.5, 0.1);
    EXPECT_TRUE(PropScatter::place(field(5), 0.0f).empty());
}

} // namespace
} // namespace mh::test
