/*
 * Builds small scenes, has buildUiDrawList flatten them into a list of draw items, and checks the
 * order and contents of that list without drawing anything. A test fills its scene in the
 * loadScene callback through the fixture's helpers and only then builds the list, which reads
 * whatever is loaded. Item rects have y growing upwards while sprite coordinates have v = 0 at the
 * sprite's top, so the two run against each other. Two tests need no scene: one for the pie
 * outline and one for labels given in pixels.
 */
#include "platform/render/UiDrawList.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

// The helpers are static so that scene callbacks without captures can call them.
class UiDrawListTest : public EngineFixture {
protected:
    static GameObject& canvas(Scene& s, const std::string& name, int order) {
        GameObject& go = s.createObject(name);
        go.addComponent<Canvas>().sortingOrder = order;
        auto& rt = go.addComponent<RectTransform>();
        // Anchors and pivot at the lower left corner put the canvas origin there, so positions
        // given to its direct children read as canvas coordinates.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
        rt.sizeDelta = Canvas::kReferenceResolution;
        return go;
    }
    /// An element centred at `centre` on the canvas (the parent is full-screen).
    static GameObject& element(GameObject& parent, const std::string& name, glm::vec2 centre,
                               glm::vec2 size) {
        GameObject& go = parent.addChild(name);
        auto& rt = go.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
        rt.sizeDelta = size;
        // The position is local to the parent. For a child of a smaller element, such as "Icon" in
        // "Panel", the centre passed in is therefore not a canvas position.
        go.transform().setLocalPosition({centre.x, centre.y, 0.0f});
        return go;
    }
    static Image& image(GameObject& parent, const std::string& name, glm::vec2 centre,
                        glm::vec2 size, Color color = colors::white) {
        auto& img = element(parent, name, centre, size).addComponent<Image>();
        img.color = color;
        return img;
    }
    static Text& text(GameObject& parent, const std::string& name, const std::string& content) {
        auto& t = element(parent, name, {960, 540}, {400, 100}).addComponent<Text>();
        t.text = content;
        return t;
    }
    // Gives the items in draw order as names, with ":text" telling a text from an image. Quads and
    // fans both come out as the bare name.
    static std::vector<std::string> names(const std::vector<UiDrawItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(i.object->name() + (i.kind == UiDrawItem::Kind::Text ? ":text" : ""));
        return out;
    }
};

TEST_F(UiDrawListTest, DrawsCanvasesBySortingOrderAndTreesParentsFirst) {
    loadScene("S", [](Scene& s) {
        GameObject& top = canvas(s, "Top", 5);
        image(top, "Popup", {960, 540}, {200, 200});
        // Made after "Top" but with a lower order, so following creation order would give the
        // wrong list.
        GameObject& back = canvas(s, "Back", 0);
        Image& panel = image(back, "Panel", {960, 540}, {800, 600});
        image(panel.gameObject(), "Icon", {100, 100}, {50, 50});
        text(panel.gameObject(), "Caption", "Hello");
        image(back, "Footer", {960, 50}, {1920, 100});
        // A later canvas of the same order draws after the earlier one.
        image(canvas(s, "Back2", 0), "Other", {960, 540}, {10, 10});
        // A canvas inside a canvas draws in its own turn, not inside its parent's tree.
        GameObject& nested = canvas(s, "Nested", 9);
        // "Badge" must turn up once: a walk that also went down from "Top" into this canvas would
        // list it twice.
        nested.setParent(&top, false);
        image(nested, "Badge", {10, 10}, {20, 20});
    });
    auto items = buildUiDrawList();
    EXPECT_EQ(names(items), (std::vector<std::string>{"Panel", "Icon", "Caption:text", "Footer",
                                                      "Other", "Popup", "Badge"}));
    // The panel's rect follows its anchor, offset and size on the canvas.
    EXPECT_EQ(items[0].rect.min, glm::vec2(560, 240));
    // Centre (960, 540) plus and minus half of 800 by 600: x runs from 560 to 1360 and y from 240
    // to 840.
    EXPECT_EQ(items[0].rect.max, glm::vec2(1360, 840));
    EXPECT_EQ(items[2].text, "Hello");
    // The helper sets no font size, so 36 is the default of Text.
    EXPECT_EQ(items[2].fontSize, 36.0f);
}

TEST_F(UiDrawListTest, LeavesOutHiddenAndInvisibleElements) {
    loadScene("S", [](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        Image& hiddenParent = image(c, "HiddenParent", {960, 540}, {100, 100});
        image(hiddenParent.gameObject(), "UnderHidden", {960, 540}, {10, 10});
        // Only the parent is switched off; "UnderHidden" is not switched off itself and must go
        // with it.
        hiddenParent.gameObject().setActive(false);
        image(c, "Clear", {960, 540}, {100, 100}, colors::clear);
        image(c, "Empty", {960, 540}, {100, 100}).fillAmount = 0.0f;
        text(c, "NoText", "");
        text(c, "NoSize", "x").fontSize = 0;
        image(c, "Shown", {960, 540}, {100, 100});
        GameObject& hiddenCanvas = canvas(s, "HiddenCanvas", 3);
        image(hiddenCanvas, "InHiddenCanvas", {960, 540}, {10, 10});
        hiddenCanvas.setActive(false);
        // An element without a rect transform is skipped, its children are not.
        GameObject& loose = c.addChild("Loose");
        loose.addComponent<Image>();
        image(loose, "UnderLoose", {960, 540}, {10, 10});
    });
    EXPECT_EQ(names(buildUiDrawList()), (std::vector<std::string>{"Shown", "UnderLoose"}));
}

TEST_F(UiDrawListTest, FillAmountCutsTheRectAndTheSpriteFromTheLeft) {
    loadScene("S", [](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        Image& bar = image(c, "Bar", {500, 100}, {400, 40});
        bar.sprite = "healthbar";
        bar.fillAmount = 0.25f;
        image(c, "Over", {500, 300}, {400, 40}).fillAmount = 3.0f;
    });
    auto items = buildUiDrawList();
    ASSERT_EQ(items.size(), 2u);
    // The bar spans x 300 to 700. A quarter of its 400 is 100, so it ends at 400, and the sprite
    // is cut at the same quarter so that it is not squeezed.
    EXPECT_EQ(items[0].rect.min, glm::vec2(300, 80));
    EXPECT_EQ(items[0].rect.max, glm::vec2(400, 120));
    EXPECT_EQ(items[0].uvMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(items[0].uvMax, glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(items[0].sprite, "healthbar");
    EXPECT_EQ(items[1].rect.max.x, 700.0f); // more than full is full
}

TEST_F(UiDrawListTest, VerticalFillCutsFromTheBottomAndRadialFillDrawsAPie) {
    loadScene("S", [](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        Image& gauge = image(c, "Gauge", {500, 100}, {40, 400});
        gauge.fillMethod = Image::FillMethod::Vertical;
        gauge.fillAmount = 0.75f;
        Image& timer = image(c, "Timer", {1000, 500}, {200, 200});
        timer.fillMethod = Image::FillMethod::Radial360;
        timer.fillAmount = 0.25f;
        Image& full = image(c, "Full", {1000, 500}, {200, 200});
        full.fillMethod = Image::FillMethod::Radial360;
    });
    auto items = buildUiDrawList();
    ASSERT_EQ(items.size(), 3u);
    // The gauge spans y -100 to 300. Three quarters of 400 is 300, so its top drops to 200, while
    // the bottom stays put even though it lies below the canvas.
    EXPECT_EQ(items[0].rect.min, glm::vec2(480, -100));
    EXPECT_EQ(items[0].rect.max, glm::vec2(520, 200));
    EXPECT_EQ(items[0].uvMin, glm::vec2(0.0f, 0.25f)); // the bottom three quarters of the sprite
    EXPECT_EQ(items[0].uvMax, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Fan);
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Quad); // a full pie is the whole rect
}

TEST(RadialFan, GrowsClockwiseFromTwelveOClockAlongTheOutline) {
    UiRect r{{0, 0}, {200, 100}};
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-3f; };
    auto quarter = radialFan(r, 0.25f);
    ASSERT_EQ(quarter.size(), 4u); // centre, top middle, top-right corner, right middle
    EXPECT_TRUE(near(quarter[0], {100, 50}));
    EXPECT_TRUE(near(quarter[1], {100, 100}));
    EXPECT_TRUE(near(quarter[2], {200, 100}));
    EXPECT_TRUE(near(quarter[3], {200, 50}));
    auto half = radialFan(r, 0.5f);
    ASSERT_EQ(half.size(), 5u);
    EXPECT_TRUE(near(half[3], {200, 0}));
    EXPECT_TRUE(near(half[4], {100, 0}));
    auto most = radialFan(r, 0.875f); // seven eighths: all four corners, ending on the top edge
    // Centre, start, four corners and end make seven. The end lies left of x = 100 because the
    // sweep has not yet come back round to its start.
    ASSERT_EQ(most.size(), 7u);
    EXPECT_NEAR(most.back().y, 100.0f, 1e-3f);
    EXPECT_LT(most.back().x, 100.0f);
    // Three points still make one triangle, so zero does not give an empty fan.
    EXPECT_EQ(radialFan(r, 0.0f).size(), 3u); // nothing but a sliver at twelve
}

TEST_F(UiDrawListTest, TextsScaleWithTheirElementsAndMasksClipWhatIsBelowThem) {
    loadScene("S", [](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        Image& popup = image(c, "Popup", {960, 540}, {400, 400});
        popup.gameObject().transform().setLocalScale({0.5f, 0.5f, 1.0f});
        Text& caption = text(popup.gameObject(), "Caption", "Play");
        caption.fontSize = 40;
        Image& view = image(c, "View", {960, 540}, {200, 100});
        view.gameObject().addComponent<RectMask>();
        image(view.gameObject(), "Row", {0, 0}, {500, 500});
    });
    auto items = buildUiDrawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Text);
    // 40 * 0.5 = 20: the scale is set on the popup alone and reaches the caption through its
    // parent.
    EXPECT_FLOAT_EQ(items[1].fontSize, 20.0f);
    // An item with no mask above it carries a clip rect so large that it cuts nothing.
    EXPECT_LT(items[2].clip.min.x, -1e8f); // the mask itself is not clipped
    // The row's clip is the rect of its masked parent, 100 either side of 960 and 50 either side
    // of 540, though the row itself is 500 wide and high.
    EXPECT_EQ(items[3].clip.min, glm::vec2(860, 490));
    EXPECT_EQ(items[3].clip.max, glm::vec2(1060, 590));
}

TEST_F(UiDrawListTest, ButtonsTintTheirImageByState) {
    Button* normal = nullptr;
    Button* hovered = nullptr;
    Button* pressed = nullptr;
    Button* disabled = nullptr;
    loadScene("S", [&](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        auto add = [&](const char* name) {
            // Green at 0.5 tells a multiplied tint from a replaced colour: pressed gives 0.5 *
            // 0.78 = 0.39.
            Image& img = image(c, name, {960, 540}, {100, 100}, {1.0f, 0.5f, 0.0f, 1.0f});
            return &img.gameObject().addComponent<Button>();
        };
        normal = add("Normal");
        hovered = add("Hovered");
        pressed = add("Pressed");
        disabled = add("Disabled");
    });
    // The states are set before the list is built, since the tint is worked out while building.
    hovered->hovered = true;
    // A pressed button is hovered as well, and pressed wins: red comes out as 0.78 and not 0.96.
    pressed->hovered = pressed->pressed = true;
    disabled->interactable = false;
    auto items = buildUiDrawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_NEAR(items[1].color.r, 0.96f, 1e-6f);
    EXPECT_NEAR(items[2].color.r, 0.78f, 1e-6f);
    EXPECT_NEAR(items[2].color.g, 0.39f, 1e-6f);
    EXPECT_NEAR(items[3].color.a, 0.5f, 1e-6f);
}

TEST_F(UiDrawListTest, ASlicedCardKeepsItsCornersAndReachesPastItsRectForTheShadow) {
    loadScene("S", [](Scene& s) {
        GameObject& c = canvas(s, "C", 0);
        Image& card = image(c, "Card", {960, 540}, {400, 200});
        card.sprite = "panel";
        // A border of 40 that reaches 10 past the rect on each side, with a corner showing a
        // quarter of the sprite each way. The rect from (760, 440) to (1160, 640) thus grows to
        // (750, 430) to (1170, 650).
        card.slice = Image::Slice{40.0f, 10.0f, 0.25f};
        // Smaller than two corners: the corners share what there is and nothing turns inside out.
        Image& chip = image(c, "Chip", {100, 100}, {20, 20});
        chip.sprite = "panel";
        // Two borders of 40 do not fit in 20, so each corner gets 10.
        chip.slice = Image::Slice{40.0f, 0.0f, 0.25f};
    });
    auto items = buildUiDrawList();
    // Pieces come row by row from the top left: 0 is the top left corner, 4 the middle and 8 the
    // bottom right. A piece without size is left out of the list, so the indices of a small card
    // shift.
    ASSERT_EQ(items.size(), 9u + 4u); // the chip's middle row and column have no size
    // Top-left corner: from the outset edge, one border in, showing the sprite's corner.
    EXPECT_EQ(items[0].rect.min, glm::vec2(750, 610));
    EXPECT_EQ(items[0].rect.max, glm::vec2(790, 650));
    EXPECT_EQ(items[0].uvMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(items[0].uvMax, glm::vec2(0.25f, 0.25f));
    // The middle stretches over what the corners leave.
    EXPECT_EQ(items[4].rect.min, glm::vec2(790, 470));
    EXPECT_EQ(items[4].rect.max, glm::vec2(1130, 610));
    EXPECT_EQ(items[4].uvMin, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(items[4].uvMax, glm::vec2(0.75f, 0.75f));
    // Bottom-right corner.
    EXPECT_EQ(items[8].rect.min, glm::vec2(1130, 430));
    EXPECT_EQ(items[8].rect.max, glm::vec2(1170, 470));
    EXPECT_EQ(items[8].uvMax, glm::vec2(1.0f, 1.0f));
    for (std::size_t i = 9; i < items.size(); ++i)
        EXPECT_EQ(items[i].rect.size(), glm::vec2(10, 10));
}

TEST(LabelDrawList, TurnsTopLeftPixelsIntoYUpPixelsWithTheGuiColourAndSize) {
    std::vector<Gui::Label> labels{
        {UiRect{{10, 20}, {210, 70}}, "00:42", Color{1, 1, 0, 1}, 30},
        {UiRect{{0, 0}, {50, 50}}, "", colors::white, 10},            // nothing to draw
        {UiRect{{0, 0}, {50, 50}}, "default size", colors::white, 0}, // the default size
    };
    // The y values are turned over within a height of 600: 600 - 20 = 580 becomes the top and 600
    // - 70 = 530 the bottom, while x stays as it is.
    auto items = buildLabelDrawList(labels, 600.0f);
    // The label without text is dropped, so item 1 comes from the third label.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rect.min, glm::vec2(10, 530));
    EXPECT_EQ(items[0].rect.max, glm::vec2(210, 580));
    EXPECT_EQ(items[0].color, Color(1, 1, 0, 1));
    EXPECT_EQ(items[0].fontSize, 30.0f);
    EXPECT_EQ(items[0].alignment, TextAlignment::UpperLeft);
    EXPECT_EQ(items[1].fontSize, static_cast<float>(kDefaultLabelFontSize));
}

} // namespace
} // namespace mh::test
