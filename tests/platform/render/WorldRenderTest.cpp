#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshShape.h"
#include "platform/terrain/Terrain.h"
#include "support/WindowFixture.h"

#include <cmath>

namespace mh::test {
namespace {

/// A grassy bowl 128 m across with a pond in its middle, the sun high in the south-east.
std::shared_ptr<const TerrainMap> pondMap() {
    MapSettings s;
    s.origin = {-64, -64};
    s.size = {128, 128};
    s.waterLevel = 0.0f;
    s.toSun = glm::normalize(glm::vec3(0.3f, 0.9f, -0.3f));
    std::vector<float> heights(65 * 65);
    std::vector<std::uint8_t> grass;
    for (int z = 0; z < 65; ++z)
        for (int x = 0; x < 65; ++x) {
            const float r = std::hypot(float(x - 32), float(z - 32)) * 2.0f;
            heights[std::size_t(z * 65 + x)] = r < 20 ? -2.0f : std::min(4.0f, (r - 20) * 0.3f);
            grass.insert(grass.end(), {0, 255, 0, 0});
        }
    return std::make_shared<TerrainMap>(s, 65, 65, heights, 65, 65, grass);
}

/// Draws a terrain scene into a real window.
class WorldRenderTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        loadScene("S", [](Scene& s) {
            s.createObject("Ground").addComponent<Terrain>().map = pondMap();
            GameObject& cam = s.createObject("Camera");
            cam.addComponent<Camera>().background = {1, 0, 1, 1}; // never seen behind a sky
            cam.transform().setPosition({0, 14, -46});
            cam.transform().setRotation(angleAxis(18.0f, {1, 0, 0}));
            // A tall post on the shore, its shadow falling toward the camera.
            GameObject& post = s.createObject("Post");
            post.transform().setPosition({0, 8, -26});
            auto& shape = post.addComponent<MeshShape>();
            shape.size = {2, 16, 2};
        });
    }
    void TearDown() override {
        GraphicsSettings::current() = {};
        WindowFixture::TearDown();
    }
    glm::ivec3 pixel(const RgbaImage& img, float fx, float fy) {
        const int x = int(fx * float(img.width)), y = int(fy * float(img.height));
        const unsigned char* p =
            &img.pixels[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    RgbaImage draw() {
        renderer->render(*engine, window->drawableSize());
        return Renderer::capture(window->drawableSize());
    }
};

TEST_F(WorldRenderTest, SkyGroundWaterAndShadow) {
    RgbaImage lit = draw();
    const glm::ivec3 sky = pixel(lit, 0.5f, 0.02f);
    EXPECT_NE(sky, glm::ivec3(255, 0, 255)) << "the camera's background shows instead of a sky";
    EXPECT_GT(sky.b, sky.r);
    const glm::ivec3 water = pixel(lit, 0.64f, 0.53f); // right of the post
    EXPECT_GT(water.b, water.r + 15) << "the pond is not water-coloured";
    const glm::ivec3 grass = pixel(lit, 0.1f, 0.9f);
    EXPECT_GT(grass.g, grass.b);
    EXPECT_GT(grass.g, grass.r);

    // The post's shadow: the same ground is darker with shadows on than with them off.
    GraphicsSettings::current().shadows = GraphicsSettings::Shadows::Off;
    RgbaImage plain = draw();
    int darker = 0;
    for (std::size_t i = 0; i < lit.pixels.size(); i += 4)
        if (int(plain.pixels[i + 1]) - int(lit.pixels[i + 1]) > 25) ++darker;
    EXPECT_GT(darker, 200) << "no shadow falls";
}

} // namespace
} // namespace mh::test
