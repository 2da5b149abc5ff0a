/*
 * Checks how the wet parts of a map become rectangles of water surface. The map is divided into
 * cells of 16 sample gaps, 32 m a side; cells near a sample below the water are kept, and
 * neighbours in a row are joined into one rectangle. Expected corners are written as the map's
 * origin plus whole cells.
 */
#include "platform/terrain/WetAreas.h"

#include "platform/terrain/TerrainMap.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// 65 x 49 samples 2 m apart (4 x 3 cells), level at 2 m, water at 1 m where `dips` go down.
TerrainMap mapWith(std::vector<std::pair<int, int>> dips, bool water = true) {
    MapSettings s;
    s.origin = {-10, 5};
    s.size = {128, 96};
    if (water) s.waterLevel = 1.0f;
    std::vector<float> heights(65 * 49, 2.0f);
    for (auto [x, z] : dips)
        heights[std::size_t(z * 65 + x)] = 0.0f;
    return TerrainMap(s, 65, 49, heights, 1, 1, {255, 0, 0, 0});
}

// Rectangles are in world x and z, with z stored as y. Edges count as inside, so a sample on a
// shared border is covered.
bool covers(const std::vector<WetAreas::Rectangle>& areas, glm::vec2 p) {
    for (const auto& r : areas)
        if (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y) return true;
    return false;
}

TEST(WetAreasTest, CellsAroundEveryWetSampleRunTogetherAlongTheirRow) {
    // One pond inside a cell; one on a cell's edge, whose filtered shore reaches both cells.
    const TerrainMap map = mapWith({{20, 20}, {16, 40}});
    const auto areas = WetAreas::of(map);
    ASSERT_EQ(areas.size(), 2u);
    // Sample 20 lies between 16 and 32, so the first pond wets just the second cell of the second
    // row.
    EXPECT_EQ(areas[0].min, glm::vec2(-10 + 32, 5 + 32));
    EXPECT_EQ(areas[0].max, glm::vec2(-10 + 64, 5 + 64));
    // Sample 16 is on the border of the first two cells, which are joined into one 64 m rectangle
    // in the last row.
    EXPECT_EQ(areas[1].min, glm::vec2(-10, 5 + 64));
    EXPECT_EQ(areas[1].max, glm::vec2(-10 + 64, 5 + 96));
    for (auto [x, z] : {std::pair{20, 20}, {16, 40}, {15, 40}, {17, 39}})
        EXPECT_TRUE(covers(areas, {map.samplePosition(x, z).x, map.samplePosition(x, z).z}))
            << x << ", " << z;
    EXPECT_FALSE(covers(areas, {map.samplePosition(60, 2).x, map.samplePosition(60, 2).z}));
}

TEST(WetAreasTest, NoWaterOrNoWetSampleGivesNoSheet) {
    EXPECT_TRUE(WetAreas::of(mapWith({{20, 20}}, false)).empty());
    // Here the map has water but no ground below it.
    EXPECT_TRUE(WetAreas::of(mapWith({})).empty());
}

TEST(WetAreasTest, AFloodedMapIsOneRectanglePerRowEndingAtItsFarEdge) {
    std::vector<std::pair<int, int>> all;
    for (int z = 0; z < 49; ++z)
        for (int x = 0; x < 65; ++x)
            all.push_back({x, z});
    const auto areas = WetAreas::of(mapWith(all));
    // The three rows stay separate, since joining runs along x and not across rows.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas.back().max, glm::vec2(-10 + 128, 5 + 96));
    EXPECT_EQ(areas.front().min, glm::vec2(-10, 5));
}

} // namespace
} // namespace mh::test
