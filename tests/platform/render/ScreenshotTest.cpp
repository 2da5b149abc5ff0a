#include "app/HouseAdvertFace.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshShape.h"
#include "platform/services/HouseAdService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WindowFixture.h"

#include <filesystem>
#include <fstream>

namespace mh::test {
namespace {

/// Draws a small scene into a real window and reads the picture back.
class ScreenshotTest : public WindowFixture {
protected:
    RgbaImage draw() {
        renderer->render(*engine, window->drawableSize());
        return Renderer::capture(window->drawableSize());
    }
    /// The pixel under a point of the 1920×1080 canvas (y up) when it fills the window.
    static glm::ivec3 at(const RgbaImage& img, glm::vec2 canvas) {
        int x = static_cast<int>(canvas.x / 1920.0f * static_cast<float>(img.width));
        int y = static_cast<int>((1.0f - canvas.y / 1080.0f) * static_cast<float>(img.height));
        const unsigned char* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    static bool near(glm::ivec3 a, glm::ivec3 b) {
        glm::ivec3 d = glm::abs(a - b);
        return d.x <= 2 && d.y <= 2 && d.z <= 2;
    }
};

GameObject& fullCanvas(Scene& s, int order) {
    GameObject& go = s.createObject("Canvas" + std::to_string(order));
    go.addComponent<Canvas>().sortingOrder = order;
    auto& rt = go.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = Canvas::kReferenceResolution;
    return go;
}

GameObject& element(GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    GameObject& go = parent.addChild(name);
    auto& rt = go.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.sizeDelta = size;
    go.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    return go;
}

TEST_F(ScreenshotTest, DrawsTheCameraViewThenCanvasesInOrderAndText) {
    loadScene("S", [](Scene& s) {
        GameObject& cam = s.createObject("Camera");
        cam.addComponent<Camera>().background = {0.5f, 0.7f, 0.9f, 1.0f};
        cam.transform().setPosition({0, 3, -12});
        GameObject& ground = s.createObject("Ground");
        auto& g = ground.addComponent<MeshShape>();
        g.size = {200, 1, 200};
        g.offset = {0, -0.5f, 0};
        g.color = {0.45f, 0.35f, 0.22f, 1.0f};
        GameObject& box = s.createObject("Box");
        box.transform().setPosition({0, 3, 0});
        auto& b = box.addComponent<MeshShape>();
        b.size = {3, 3, 3};
        b.color = {0.9f, 0.1f, 0.1f, 1.0f};

        GameObject& back = fullCanvas(s, 0);
        element(back, "Blue", {300, 300}, {400, 400}).addComponent<Image>().color = {0, 0, 1, 1};
        // A later canvas covers part of the blue one.
        GameObject& front = fullCanvas(s, 1);
        element(front, "Green", {450, 300}, {200, 200}).addComponent<Image>().color = {0, 1, 0, 1};
        auto& bar = element(front, "Bar", {1500, 300}, {400, 100}).addComponent<Image>();
        bar.color = {1, 1, 0, 1};
        bar.fillAmount = 0.5f;
        auto& t = element(front, "Title", {960, 950}, {1800, 200}).addComponent<Text>();
        t.text = "MUDHAUL";
        t.fontSize = 150;
        t.color = colors::white;
    });
    RgbaImage img = draw();
    ASSERT_EQ(img.width, window->drawableSize().x);
    ASSERT_EQ(img.height, window->drawableSize().y);

    const glm::ivec3 sky(128, 179, 230);
    EXPECT_PRED2(near, at(img, {1800, 1050}), sky);        // the background colour
    EXPECT_EQ(at(img, {150, 300}), glm::ivec3(0, 0, 255)); // the blue image where nothing covers it
    EXPECT_EQ(at(img, {450, 300}), glm::ivec3(0, 255, 0)); // the green one over it
    EXPECT_EQ(at(img, {1400, 300}), glm::ivec3(255, 255, 0)); // the bar's filled left half
    EXPECT_NE(at(img, {1650, 300}), glm::ivec3(255, 255, 0)); // and not its right half
    glm::ivec3 box = at(img, {960, 540});                     // the lit red box in the middle
    EXPECT_GT(box.r, 2 * box.g);
    glm::ivec3 ground = at(img, {960, 80}); // the ground below it, brownish
    EXPECT_GT(ground.r, ground.b);
    EXPECT_FALSE(near(ground, sky));

    // The title: white strokes on the sky along its baseline band, sky between the letters.
    int white = 0, between = 0;
    for (float x = 400; x < 1520; x += 4) {
        glm::ivec3 p = at(img, {x, 950});
        if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
        if (near(p, sky)) ++between;
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(between, 20);
}

// A renderer that builds its 3D parts and reads its sprites behind the splash still draws a
// camera's first frame whole, whether that work was done between frames or not yet at all.
TEST_F(ScreenshotTest, AWorldBuiltLaterDrawsTheSameFirstCameraFrame) {
    loadScene("S", [](Scene& s) {
        GameObject& cam = s.createObject("Camera");
        cam.addComponent<Camera>().background = {0.5f, 0.7f, 0.9f, 1.0f};
        cam.transform().setPosition({0, 3, -12});
        GameObject& box = s.createObject("Box");
        box.transform().setPosition({0, 3, 0});
        auto& b = box.addComponent<MeshShape>();
        b.size = {3, 3, 3};
        b.color = {0.9f, 0.1f, 0.1f, 1.0f};
        GameObject& canvas = fullCanvas(s, 0);
        element(canvas, "Chest", {300, 300}, {400, 400}).addComponent<Image>().sprite =
            "chest_day1";
    });
    RendererConfig config;
    config.dataDirectory = AssetPaths::dataDirectory();
    renderer = Renderer::create(config);
    const RgbaImage whole = draw();
    EXPECT_NE(at(whole, {300, 300}), at(whole, {1800, 1050})); // the sprite is drawn
    config.worldInBackground = true;
    for (bool betweenFrames : {false, true}) {
        SCOPED_TRACE(betweenFrames ? "built between frames" : "built on first sight");
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        if (betweenFrames) {
            int pieces = 0;
            while (renderer->prepareNext())
                ++pieces;
            EXPECT_GT(pieces, 0);
        }
        const RgbaImage later = draw();
        EXPECT_EQ(later.pixels, whole.pixels);
        EXPECT_FALSE(renderer->prepareNext()); // nothing is left to build after a camera frame
    }
}

// A sprite file that is no picture costs one line and its plain colour, whether it is read when
// first drawn or ahead on the loader's thread; a name with no file is plain colour, silently.
TEST_F(ScreenshotTest, ASpriteThatCannotBeReadDrawsItsPlainColour) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("mudhaul-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(data / "sprites");
    ASSERT_TRUE((RgbaImage{1, 1, {255, 0, 0, 255}}.writePng(data / "sprites" / "good.png")));
    std::ofstream(data / "sprites" / "broken.png") << "not a picture";
    std::ofstream(data / "sprites" / "notes.txt") << "not a sprite either";
    loadScene("S", [](Scene& s) {
        GameObject& canvas = fullCanvas(s, 0);
        const struct {
            const char* name;
            const char* sprite;
            float x;
            glm::vec4 color;
        } images[] = {{"Good", "good", 300, colors::white},
                      {"Broken", "broken", 900, {0, 1, 0, 1}},
                      {"Missing", "missing", 1500, {0, 0, 1, 1}}};
        for (const auto& i : images) {
            auto& image = element(canvas, i.name, {i.x, 540}, {400, 400}).addComponent<Image>();
            image.sprite = i.sprite;
            image.color = i.color;
        }
    });
    RendererConfig config;
    config.dataDirectory = data;
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "read when first drawn");
        config.worldInBackground = ahead;
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        log.clear();
        RgbaImage img = draw();
        draw();
        EXPECT_TRUE(near(at(img, {300, 540}), {255, 0, 0}));
        EXPECT_TRUE(near(at(img, {900, 540}), {0, 255, 0}));
        EXPECT_TRUE(near(at(img, {1500, 540}), {0, 0, 255}));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "The sprite " + (data / "sprites" / "broken.png").string() +
                                           " is not a readable PNG; drawing its plain colour.");
    }
    std::filesystem::remove_all(data);
}

TEST_F(ScreenshotTest, WithoutACameraTheScreenIsBlackUnderTheCanvas) {
    loadScene("S", [](Scene& s) {
        element(fullCanvas(s, 0), "Panel", {960, 540}, {960, 540}).addComponent<Image>().color = {
            1, 0, 0, 0.5f};
    });
    RgbaImage img = draw();
    EXPECT_EQ(at(img, {100, 100}), glm::ivec3(0, 0, 0));
    glm::ivec3 half = at(img, {960, 540}); // half-transparent red over black
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
}

TEST_F(ScreenshotTest, TheHouseAdvertDrawsItsCardOverTheScreen) {
    loadScene("S", [](Scene& s) {
        element(fullCanvas(s, 0), "Panel", {960, 540}, {1920, 1080}).addComponent<Image>().color =
            colors::white;
    });
    HouseAdService ads;
    ads.setOverlayDecorator(buildHouseAdvertFace);
    ads.initialize();
    ads.showInterstitial();
    RgbaImage img = draw();
    glm::ivec3 corner = at(img, {50, 50}); // the white screen, darkened by the backdrop
    EXPECT_LT(corner.r, 40);
    glm::ivec3 card = at(img, {500, 300}); // the game's panel brown
    EXPECT_NEAR(card.r, 61, 8);
    EXPECT_NEAR(card.b, 31, 8);
    int orange = 0; // the headline's strokes on the card
    for (float x = 700; x < 1220; x += 4)
        if (glm::ivec3 p = at(img, {x, 715}); p.r > 200 && p.b < 90) ++orange;
    EXPECT_GT(orange, 10);
}

} // namespace
} // namespace mh::test
