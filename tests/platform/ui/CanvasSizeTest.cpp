#include "platform/ui/CanvasSize.h"

#include "platform/ui/RectTransform.h"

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
        {{1024, 768}, 1920.0f},                          // 4:3: the design, bars above and below
        {{3840, 1080}, 2592.0f},                         // beyond the widest: bars at the sides
        {{0, 0}, 1920.0f},                               // minimised
    };
    for (const Case& c : cases) {
        const glm::vec2 size = CanvasSize::forWindow(c.window);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(size.y, 1080.0f);
    }
}

TEST(CanvasSize, ACanvasIsLaidOutAtTheSizeItFollows) {
    CanvasSize::follow({2340, 1080});
    EXPECT_EQ(RectTransform::rootLayout().rect.max, glm::vec2(2340, 1080));
    CanvasSize::reset();
    EXPECT_EQ(RectTransform::rootLayout().rect.max, glm::vec2(1920, 1080));
}

} // namespace
} // namespace mh
