/*
 * Checks how anchors, pivots, offsets and scales combine into rectangles on the canvas. A child
 * hangs from a parent that hangs from a 1920 x 1080 canvas, so an error in the parent's rectangle
 * also shows in the child's. Coordinates start at the bottom left and y points up.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class RectTransformTest : public EngineFixture {
protected:
    RectTransformTest() {
        loadScene("Layout", [this](Scene& s) {
            GameObject& c = s.createObject("Canvas");
            c.addComponent<Canvas>();
            c.addComponent<RectTransform>().sizeDelta = {10.0f,
                                                         10.0f}; // a canvas ignores its own size
            parent = &c.addChild("Parent");
            parent->addComponent<RectTransform>().sizeDelta = {400.0f, 200.0f};
            parent->transform().setLocalPosition({100.0f, 0.0f, 0.0f});
            child = &parent->addChild("Child");
            child->addComponent<RectTransform>().sizeDelta = {100.0f, 50.0f};
            child->transform().setLocalPosition({50.0f, 20.0f, 0.0f});
        });
    }
    static void expectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
        EXPECT_NEAR(r.min.x, min.x, 1e-3f);
        EXPECT_NEAR(r.min.y, min.y, 1e-3f);
        EXPECT_NEAR(r.max.x, max.x, 1e-3f);
        EXPECT_NEAR(r.max.y, max.y, 1e-3f);
    }
    RectTransform& rt(GameObject* go) { return *go->getComponent<RectTransform>(); }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(RectTransformTest, ElementsSitAtTheirOffsetFromTheAnchoredPivot) {
    // The canvas centre is (960, 540). The parent's offset of 100 puts its centre at (1060, 540),
    // and half of 400 x 200 either way gives these corners. The child's centre is then (1110,
    // 560).
    expectRect(rt(parent).canvasRect(), {860.0f, 440.0f}, {1260.0f, 640.0f});
    expectRect(rt(child).canvasRect(), {1060.0f, 535.0f}, {1160.0f, 585.0f});
    // Anchor and pivot are both the top-left corner, (0, 1), so a zero offset lays one corner on
    // the other.
    rt(child).anchorMin = rt(child).anchorMax = {0.0f, 1.0f};
    rt(child).pivot = {0.0f, 1.0f};
    child->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    expectRect(rt(child).canvasRect(), {860.0f, 590.0f}, {960.0f, 640.0f}); // the top-left corner
    // Stretching makes the child's rectangle equal to its parent's, whatever its size was.
    rt(child).stretch();
    expectRect(rt(child).canvasRect(), {860.0f, 440.0f}, {1260.0f, 640.0f});
}

TEST_F(RectTransformTest, AParentsScaleScalesItsChildrenAboutItsPivot) {
    // The parent shrinks to 200 x 100 about its centre, (1060, 540). The child's offset (50, 20)
    // becomes (25, 10), so its centre is (1085, 550) and its size 50 x 25.
    parent->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    expectRect(rt(parent).canvasRect(), {960.0f, 490.0f}, {1160.0f, 590.0f});
    // The child's offset and size halve with the parent.
    expectRect(rt(child).canvasRect(), {1060.0f, 537.5f}, {1110.0f, 562.5f});
    EXPECT_EQ(rt(child).canvasScale(), glm::vec2(0.5f, 0.5f));
    // Scale 0 is an ordinary start for a grow animation, so it has to give an empty rectangle.
    parent->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(rt(child).canvasRect().size(), glm::vec2(0.0f, 0.0f))
        << "grown from nothing, children too";
}

} // namespace
} // namespace mh::test
