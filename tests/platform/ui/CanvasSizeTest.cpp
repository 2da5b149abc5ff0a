#include "platform/ui/CanvasSize.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(CanvasSize, StaysAsHighAsDesignedAndFollowsTheWindowsAspectWithinItsLimits) {
    struct Case {
        glm::vec2 window;
        float width;
    };
    const Case cases[] = {
        {{1920, 1080}, 1920.0f}, {{1280, 720}, 1920.0f}, // the design's own aspect
        {{2340, 1080}, 2340.0f},                         // a phone: wider
        {{2560, 1080}, 2560.0f},                         // 21:9
        {{1024, 768}, 1440.0f},                          // 4:3: narrower, still no bars
        {{1280, 1024}, 1350.0f},                         // 5:4, the narrowest followed
        {{1000, 1000}, 1350.0f},                         // beyond it: bars above and below
        {{3840, 1080}, 2592.0f},                         // beyond the widest: bars at the sides
        {{0, 0}, 1920.0f},                               // minimised
    };
    for (const Case& c : cases) {
        const glm::vec2 size = CanvasSize::forWindow(c.window);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(size.y, 1080.0f);
    }
}

class CanvasLayoutTest : public test::EngineFixture {
protected:
    ~CanvasLayoutTest() override { CanvasSize::reset(); }
};

// A window narrower than the design lays the screen out in a taller space of the window's
// shape, scaled down: the whole 1920-wide design shows, and what is held to a corner stays in
// that corner of the window.
TEST_F(CanvasLayoutTest, ANarrowWindowScalesTheDesignDownAndCornersStayInTheirCorners) {
    RectTransform* corner = nullptr;
    RectTransform* design = nullptr;
    loadScene("S", [&](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        GameObject& c = canvas.addChild("Corner");
        corner = &c.addComponent<RectTransform>();
        corner->anchorMin = corner->anchorMax = corner->pivot = {1.0f, 1.0f};
        corner->sizeDelta = {100, 100};
        GameObject& d = canvas.addChild("Design");
        design = &d.addComponent<RectTransform>();
        design->sizeDelta = Canvas::kReferenceResolution;
    });
    struct Case {
        glm::vec2 window;
        glm::vec2 canvas; // units covering the window
        float scale;
    };
    for (const Case& c :
         {Case{{1024, 768}, {1440, 1080}, 0.75f},
          Case{{1280, 1024}, {1350, 1080}, 1350.0f / 1920.0f},
          Case{{1920, 1080}, {1920, 1080}, 1.0f}, Case{{2560, 1080}, {2560, 1080}, 1.0f}}) {
        SCOPED_TRACE(std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y)));
        CanvasSize::follow(c.window);
        EXPECT_EQ(RectTransform::rootLayout().rect.max, c.canvas);
        const UiRect r = corner->canvasRect();
        EXPECT_NEAR(r.max.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(r.max.y, c.canvas.y, 1e-3f);
        EXPECT_NEAR(r.size().x, 100.0f * c.scale, 1e-3f);
        // The design's whole width fits, centred.
        const UiRect whole = design->canvasRect();
        EXPECT_GE(whole.min.x, -1e-3f);
        EXPECT_LE(whole.max.x, c.canvas.x + 1e-3f);
        EXPECT_NEAR(whole.center().x, c.canvas.x * 0.5f, 1e-3f);
        EXPECT_NEAR(corner->canvasScale().x, c.scale, 1e-6f);
    }
}

} // namespace
} // namespace mh
