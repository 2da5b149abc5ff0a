#include "platform/render/CanvasFit.h"
#include "platform/render/MinimapRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Minimap.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <glm/vec3.hpp>

namespace mh::test {
namespace {

/// The minimap drawn in a real window over flat grass: the truck at the origin facing north,
/// a level's three goals marked, the first shown (the next) and the others not yet revealed.
class MinimapRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to draw on";
        std::string whyNot;
        window = Window::open("Mudhaul test", {1280, 720}, whyNot);
        ASSERT_TRUE(window) << whyNot;
        renderer = Renderer::create({});
        ASSERT_TRUE(renderer);
        loadScene("S", [](Scene& s) {
            MapSettings grass;
            grass.origin = {-500, -500};
            grass.size = {1000, 1000};
            auto map = std::make_shared<TerrainMap>(grass, 2, 2, std::vector<float>(4, 0.0f), 1, 1,
                                                    std::vector<std::uint8_t>{0, 255, 0, 0});
            s.createObject("Ground").addComponent<Terrain>().map = map;
            s.createObject("Truck").setTag("Vehicle");
            auto& minimap = s.createObject("Minimap").addComponent<Minimap>();
            minimap.range = 100.0f;
            for (auto [name, at] : {std::pair{"Next", glm::vec3(0, 0, 40)},
                                    {"Later", glm::vec3(40, 0, 80)},
                                    {"Last", glm::vec3(-40, 0, 80)}}) {
                GameObject& goal = s.createObject(name);
                goal.transform().setPosition(at);
                goal.setActive(std::string(name) == "Next");
                minimap.marked.emplace_back(goal);
            }
        });
        frames(1); // the minimap gives its goals their icons
        renderer->render(*engine, window->drawableSize());
        shot = Renderer::capture(window->drawableSize());
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    /// The picture's pixel `right` and `up` window pixels from where world x, z lies on the map.
    glm::ivec3 at(float x, float z, float right = 0.0f, float up = 0.0f) const {
        const CanvasFit fit = CanvasFit::fit(glm::vec2(window->drawableSize()));
        const float perMetre = MinimapRenderer::kRadius * fit.scale / 100.0f;
        const glm::vec2 p = fit.toWindow(MinimapRenderer::kCentre) +
                            glm::vec2(x * perMetre + right, -z * perMetre - up);
        const unsigned char* px =
            &shot.pixels[(std::size_t(std::lround(p.y)) * std::size_t(shot.width) +
                          std::size_t(std::lround(p.x))) *
                         4];
        return {px[0], px[1], px[2]};
    }
    float scale() const { return CanvasFit::fit(glm::vec2(window->drawableSize())).scale; }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    RgbaImage shot;
};

TEST_F(MinimapRenderTest, TheRouteRunsThroughTheGoalsAheadAndTheNextIsRinged) {
    const glm::ivec3 next = at(0, 40), ring = at(0, 40, 10.25f * scale());
    EXPECT_GT(next.r, 200);
    EXPECT_LT(next.g, 130) << "the next goal is not in its own colour";
    EXPECT_GT(ring.r + ring.g + ring.b, 3 * 220) << "the next goal has no light ring";

    // The goals after it are smaller and paler, on the line that joins them in order.
    const glm::ivec3 later = at(40, 80), line = at(20, 60), onward = at(0, 80);
    for (const glm::ivec3& c : {later, line, onward}) {
        EXPECT_GT(c.r, 200);
        EXPECT_GT(c.g, 180);
    }
    // Off the route the ground shows.
    const glm::ivec3 ground = at(-20, 60);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
}

} // namespace
} // namespace mh::test
