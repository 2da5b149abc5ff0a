#include "platform/terrain/MapPicture.h"

#include <cstdlib>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(MapPictureTest, KeepsTheMapsAspectAndColoursWaterAndMaterials) {
    // 200 x 50 m: grass on the west half, rock on the east; a pit under the water at the
    // west end.
    MapSettings s;
    s.origin = {0, 0};
    s.size = {200, 50};
    s.waterLevel = 0.0f;
    std::vector<float> heights(21 * 6, 1.0f);
    for (int z = 0; z < 6; ++z)
        heights[std::size_t(z * 21)] = heights[std::size_t(z * 21 + 1)] = -2.0f;
    const TerrainMap map(s, 21, 6, heights, 2, 1, {0, 255, 0, 0, 0, 0, 0, 255});
    const MapPicture p = MapPicture::draw(map, 400);
    ASSERT_EQ(p.width, 400);
    ASSERT_EQ(p.height, 100);
    auto at = [&](float x, float z) {
        const std::uint8_t* px =
            &p.rgba[(std::size_t(z / 50 * 100) * 400 + std::size_t(x / 200 * 400)) * 4];
        return glm::ivec4(px[0], px[1], px[2], px[3]);
    };
    const glm::ivec4 water = at(2, 25), grass = at(50, 25), rock = at(190, 25);
    EXPECT_GT(water.b, water.r + 40);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    EXPECT_LT(std::abs(rock.r - rock.b), 20);
    EXPECT_EQ(rock.a, 255);
}

TEST(MapPictureTest, TheRoutesWornTracksTakeTheGroundBesideThemAndAYardStays) {
    // 200 x 200 m of grass with a dirt track worn along a route up x = 0, and a dirt yard in
    // the south-east corner that no route runs through.
    MapSettings s;
    s.origin = {-100, -100};
    s.size = {200, 200};
    s.routes = {{{0, -100}, {0, 100}}};
    s.routeWidth = 10.0f;
    std::vector<std::uint8_t> materials;
    for (int z = 0; z < 100; ++z)
        for (int x = 0; x < 100; ++x) {
            const float wx = float(x) * 2 - 99, wz = float(z) * 2 - 99;
            const bool dirt = std::abs(wx) < 8 || (wx > 50 && wz < -50);
            materials.insert(materials.end(),
                             {std::uint8_t(dirt ? 255 : 0), std::uint8_t(dirt ? 0 : 255), 0, 0});
        }
    const TerrainMap map(s, 11, 11, std::vector<float>(121, 1.0f), 100, 100, materials);
    const MapPicture p = MapPicture::draw(map, 200);
    auto at = [&](float x, float z) {
        const std::uint8_t* px = &p.rgba[(std::size_t(z + 100) * 200 + std::size_t(x + 100)) * 4];
        return glm::ivec4(px[0], px[1], px[2], px[3]);
    };
    const glm::ivec4 track = at(0, 0), beside = at(40, 0), yard = at(75, -75);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(track[k], beside[k], 6) << "channel " << k << ": the track still shows";
    EXPECT_GT(yard.r, yard.g) << "the yard is dirt, no route wore it";
}

} // namespace
} // namespace mh
