#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/terrain/Terrain.h"
#include "support/WindowFixture.h"

#include <random>

namespace mh::test {
namespace {

/// 256 m of grass, 2 m cells: bumps a couple of metres high in the west half, level in the east,
/// so neighbouring chunks are drawn at every pair of levels, by distance and by smoothness.
std::shared_ptr<const TerrainMap> halfRoughMap() {
    MapSettings s;
    s.origin = {-128, -128};
    s.size = {256, 256};
    s.fogDistance = 1e5f; // the haze is bluish like the sky: keep it out of the count
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> bump(-2.0f, 2.0f);
    std::vector<float> heights;
    std::vector<std::uint8_t> grass;
    for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x) {
            heights.push_back(x <= 64 ? bump(rng) : 0.0f);
            grass.insert(grass.end(), {0, 255, 0, 0});
        }
    return std::make_shared<TerrainMap>(s, 129, 129, heights, 129, 129, grass);
}

/// Looking down on the ground from above, where no sky can be seen: a pixel of sky is a crack.
class TerrainCrackTest : public WindowFixture {
protected:
    /// Pixels bluer than green: the sky or the haze below its horizon, never grass.
    int skyPixels(glm::vec3 eye, float yaw) {
        loadScene("S", [&](Scene& s) {
            s.createObject("Ground").addComponent<Terrain>().map = halfRoughMap();
            GameObject& cam = s.createObject("Camera");
            cam.addComponent<Camera>();
            cam.transform().setPosition(eye);
            // Pitched 55 degrees down: the top of the picture is still 25 below the horizon.
            cam.transform().setRotation(angleAxis(yaw, {0, 1, 0}) * angleAxis(55.0f, {1, 0, 0}));
        });
        renderer->render(*engine, window->drawableSize());
        const RgbaImage img = Renderer::capture(window->drawableSize());
        int sky = 0;
        for (std::size_t i = 0; i < img.pixels.size(); i += 4)
            if (int(img.pixels[i + 2]) > int(img.pixels[i + 1]) + 8) ++sky;
        return sky;
    }
};

TEST_F(TerrainCrackTest, NoSkyShowsBetweenChunksAtDifferentLevels) {
    // From high over the middle (levels by distance and the level east half side by side), low
    // over the rough half, and from each side, so every skirt is seen from the side it faces.
    const struct {
        glm::vec3 eye;
        float yaw;
    } views[] = {{{0, 60, -130}, 0},
                 {{-40, 25, -90}, 0},
                 {{0, 60, 130}, 180},
                 {{-130, 50, 0}, 90},
                 {{130, 50, 0}, -90}};
    for (const auto& v : views)
        EXPECT_EQ(skyPixels(v.eye, v.yaw), 0) << v.eye.x << ", " << v.eye.y << ", " << v.eye.z;
}

} // namespace
} // namespace mh::test
