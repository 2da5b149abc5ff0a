/*
 * Checks which element lies under the pointer and what that does to buttons, scroll views and
 * canvases. Each test builds a scene with the fixture's helpers and then plays whole frames with
 * the pointer at a given place. Offsets from kCentre match the positions the elements were built
 * with. Clicked names gather in `clicks` in order, so a test either clears the string between
 * steps or expects it to grow.
 */
#include "UiFixture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTree.h"

namespace mh::test {
namespace {

class UiInputTest : public UiFixture {};

TEST_F(UiInputTest, TheTopmostElementUnderThePointerDecides) {
    loadScene("Hits", [this](Scene& s) {
        GameObject& low = canvas(s, "Low");
        button(low, "Under", {0, 0}, {400, 400});
        button(low, "Over", {100, 0}, {200, 200});                        // later sibling: on top
        GameObject& panel = element(low, "Panel", {-150, 0}, {100, 100}); // no button: blocks
        // This text leaves raycastTarget at its default, and the case at (0, 150) expects the
        // pointer to pass through it to Under.
        Text& label = element(low, "Label", {0, 150}, {300, 60}, false).addComponent<Text>();
        label.text = "coins";
        GameObject& high = canvas(s, "High", 5);
        button(high, "Popup", {300, -300}, {200, 200});
        // Made last and as large as Under, this button would win most of the cases below if
        // inactive objects still took the pointer.
        GameObject& hidden = button(low, "Hidden", {0, 0}, {400, 400});
        hidden.setActive(false);
        // Caption takes the pointer itself but has no button, so the hit names Caption while the
        // click goes to its parent, Under.
        GameObject& caption =
            element(*low.findChild("Under"), "Caption", {0, -150}, {300, 60}, false);
        caption.addComponent<Text>().raycastTarget = true;
        (void)panel;
    });
    struct Case {
        glm::vec2 offset;
        const char* hitObject;
        const char* clicked;
    };
    // Panel covers x from -200 to -100 and y from -50 to 50, so (-150, 0) hits it and clicks
    // nothing, while (-100, 100) passes above it and reaches Under.
    for (Case c : {Case{{100, 0}, "Over", "Over;"}, Case{{-100, 100}, "Under", "Under;"},
                   Case{{-150, 0}, "Panel", ""}, Case{{0, 150}, "Under", "Under;"},
                   Case{{0, -150}, "Caption", "Under;"}, Case{{300, -250}, "Popup", "Popup;"},
                   Case{{700, 400}, nullptr, ""}}) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        clicks.clear();
        UiHit hit = UiTree::raycast(kCentre + c.offset);
        if (c.hitObject) {
            ASSERT_TRUE(hit.object);
            EXPECT_EQ(hit.object->name(), c.hitObject);
        } else {
            EXPECT_FALSE(hit.object);
        }
        clickAt(kCentre + c.offset);
        EXPECT_EQ(clicks, c.clicked);
    }
}

TEST_F(UiInputTest, AButtonThatTakesNoClicksStillShieldsWhatLiesBeneath) {
    loadScene("Blocked", [this](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        button(c, "Below", {0, 0}, {400, 400});
        // The disabled button reaches 100 from the centre and Below reaches 200, so the second
        // click, 150 to the right, finds only Below.
        button(c, "Disabled", {0, 0}, {200, 200}).getComponent<Button>()->interactable = false;
    });
    clickAt(kCentre);
    EXPECT_EQ(clicks, "");
    clickAt(kCentre + glm::vec2(150, 0));
    EXPECT_EQ(clicks, "Below;");
}

TEST_F(UiInputTest, PressHoverAndReleaseFollowThePointer) {
    Button* a = nullptr;
    loadScene("States", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        a = button(c, "A", {-200, 0}, {200, 200}).getComponent<Button>();
        button(c, "B", {200, 0}, {200, 200});
    });
    const glm::vec2 onA = kCentre + glm::vec2(-200, 0), onB = kCentre + glm::vec2(200, 0);
    pointerFrame(onA);
    EXPECT_TRUE(a->hovered);
    EXPECT_FALSE(a->pressed);
    pointerFrame(onA, true);
    EXPECT_TRUE(a->pressed);
    // The press stays with A until the release: off A it shows neither pressed nor hovered, and
    // coming back shows it pressed without a new press.
    pointerFrame(onB); // dragged off while held
    EXPECT_FALSE(a->pressed);
    EXPECT_FALSE(a->hovered);
    pointerFrame(onA); // and back
    EXPECT_TRUE(a->pressed);
    // A gets no click because the pointer has left it, and B gets none because the press did not
    // begin there.
    pointerFrame(onB, false, true); // released over another button
    EXPECT_EQ(clicks, "");
    pointerFrame(onA, true);
    pointerFrame(onA, false, true);
    EXPECT_EQ(clicks, "A;");
    EXPECT_FALSE(a->pressed);
    EXPECT_EQ(UiInput::lastClick().button, a->handle());
}

TEST_F(UiInputTest, AScrollViewClipsItsContentAndADragScrollsInsteadOfClicking) {
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    loadScene("Scroll", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        GameObject& view = element(c, "View", {0, 0}, {400, 200});
        view.addComponent<RectMask>();
        scroll = &view.addComponent<ScrollRect>();
        content = &element(view, "Content", {0, 0}, {400, 600}, false);
        auto* rt = content->getComponent<RectTransform>();
        // Anchor and pivot at the top edge make the content hang from the viewport's top. It is
        // 600 tall in a view of 200, which leaves 400 to scroll.
        rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
        rt->pivot = {0.5f, 1.0f};
        scroll->content = content;
        button(*content, "Item", {0, 150}, {400, 100}); // 150 below the content's top
    });
    frames(1); // content kept in bounds: its top on the viewport's top
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // The view's top is at +100 and the item's centre 150 below that, hence -50.
    const glm::vec2 item = kCentre + glm::vec2(0, -50); // the item's centre, inside the view
    clickAt(item);
    EXPECT_EQ(clicks, "Item;");

    clicks.clear();
    pointerFrame(item, true);
    pointerFrame(item + glm::vec2(0, 60));
    pointerFrame(item + glm::vec2(0, 150), false, true);
    EXPECT_EQ(clicks, "") << "a drag is no click";
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, 150.0f);
    // 150 of the 400 are scrolled away: 1 - 150 / 400 = 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);

    // The item has scrolled out above the viewport: the mask keeps the pointer off it there.
    EXPECT_FALSE(UiTree::raycast(kCentre + glm::vec2(0, 150)).button);
    // Only 250 are left to scroll, so a pull of 2000 has to be cut off at the end.
    pointerFrame(item, true);
    pointerFrame(item + glm::vec2(0, 2000), false, true);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "stops at the bottom";
    scroll->setVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, 0.0f);
}

TEST_F(UiInputTest, OnlyOneCanvasFeedsThePointerEachFrame) {
    loadScene("Two", [this](Scene& s) {
        button(canvas(s, "A"), "Only", {0, 0}, {200, 200});
        canvas(s, "B");
        canvas(s, "C");
    });
    clickAt(kCentre);
    EXPECT_EQ(clicks, "Only;");
    // No frame runs between hiding and showing, yet the click afterwards must count exactly once.
    engine->findIncludingHidden("A")->setActive(false);
    engine->findIncludingHidden("A")->setActive(true);
    clickAt(kCentre);
    EXPECT_EQ(clicks, "Only;Only;") << "another canvas took over while the first was hidden";
}

} // namespace
} // namespace mh::test
