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

} // namespace
} // namespace mh
