/*
 * Creates the canvas elements that the scene builders put together. Nearly everything goes through
 * element(), which makes a named child with a RectTransform, a size and a centre offset; the other
 * builders add an image, text, button, mask or layout on top, and richer ones reuse simpler ones,
 * as colorButton does button and button does panel. onSide, onTopOrBottom and inCorner work
 * afterwards on a finished element, changing its anchors and offset through holdToEdge. Builders
 * return a reference to the object so that calls can be nested.
 */
#include "scenes/UiBuilders.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace mh::uib {
namespace {

// The new object belongs to the parent's tree. Only the plane position is given; z is always 0.
GameObject& element(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    GameObject& go = parent.addChild(std::move(name));
    auto& rt = go.addComponent<RectTransform>();
    rt.sizeDelta = size;
    go.transform().setLocalPosition({position.x, position.y, 0.0f});
    return go;
}

// Moves the anchor of one axis from the parent's middle to its nearer edge, keeping the
// element where the design put it on a parent of the design's size.
void holdToEdge(GameObject& go, int axis) {
    // Used without a null check, so the element must have a RectTransform, as those made by
    // element() do.
    auto* rt = go.getComponent<RectTransform>();
    glm::vec3 p = go.transform().localPosition();
    const float half = Canvas::kReferenceResolution[axis] * 0.5f;
    // The sign of the offset picks the edge, and exactly 0 counts as the high one. Call this once
    // per axis: after a first call the offset is measured from the edge, and its sign no longer
    // tells the side.
    const bool low = p[axis] < 0.0f;
    rt->anchorMin[axis] = rt->anchorMax[axis] = low ? 0.0f : 1.0f;
    // Subtracts the anchor's move from the offset. On the x axis, -780 becomes -780 + 960 = 180
    // from the left edge, and 800 becomes 800 - 960 = -160 from the right one.
    p[axis] += low ? half : -half;
    go.transform().setLocalPosition(p);
}

} // namespace

GameObject& canvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& go = scene.createObject(std::move(name));
    go.addComponent<Canvas>().sortingOrder = sortingOrder;
    auto& rt = go.addComponent<RectTransform>();
    // Unlike other elements, the canvas is a root with no parent rectangle to be centred in, so
    // its anchors and pivot sit at the lower left corner.
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = Canvas::kReferenceResolution;
    return go;
}

GameObject& panel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                  Color color) {
    GameObject& go = element(parent, std::move(name), position, size);
    auto& img = go.addComponent<Image>();
    img.color = color;
    // The panel sprite (tools/sprites/svg/panel.svg): a 128 px card inset 24 px for its shadow,
    // cut 48 px from each edge.
    img.sprite = "panel";
    // 0.375 is the cut as a share of the sprite, 48 / 128. 36 and 18 are the 48 px cut and the 24
    // px inset, both scaled by 0.75.
    img.slice = Image::Slice{36.0f, 18.0f, 0.375f};
    return go;
}

GameObject& fullPanel(GameObject& parent, std::string name, Color color) {
    GameObject& go = element(parent, std::move(name), {0, 0}, {0, 0});
    go.addComponent<Image>().color = color;
    // Stretching takes the extent from the parent, which is why position and size are passed as
    // zero.
    go.getComponent<RectTransform>()->stretch();
    return go;
}

GameObject& image(GameObject& parent, std::string name, std::string sprite, glm::vec2 position,
                  glm::vec2 size, Color color) {
    GameObject& go = element(parent, std::move(name), position, size);
    auto& img = go.addComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return go;
}

GameObject& text(GameObject& parent, std::string name, std::string content, glm::vec2 position,
                 glm::vec2 size, int fontSize, Color color) {
    GameObject& go = element(parent, std::move(name), position, size);
    auto& t = go.addComponent<Text>();
    t.text = std::move(content);
    t.fontSize = fontSize;
    t.color = color;
    return go;
}

GameObject& title(GameObject& parent, std::string name, std::string content, glm::vec2 position,
                  glm::vec2 size, int fontSize, Color color) {
    GameObject& go =
        text(parent, std::move(name), std::move(content), position, size, fontSize, color);
    go.getComponent<Text>()->typeface = Typeface::Display;
    return go;
}

GameObject& button(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                   glm::vec2 size, Behaviour* target, std::string handler, HandlerArg arg) {
    GameObject& go =
        panel(parent, std::move(name), position, size, Color{0.18f, 0.2f, 0.24f, 0.92f});
    auto& b = go.addComponent<Button>();
    // Without a target the button still gets its component and looks the same, but handler and arg
    // are dropped.
    if (target) b.bind(*target, std::move(handler), std::move(arg));
    // The label's name "Text" is relied on by callers that look it up to restyle it. An empty
    // caption makes no label, leaving room for the caller's own children.
    if (!caption.empty()) {
        GameObject& label = title(go, "Text", std::move(caption), {0, 0}, {0, 0}, 44);
        label.getComponent<RectTransform>()->stretch();
    }
    return go;
}

GameObject& onSide(GameObject& go) {
    holdToEdge(go, 0);
    return go;
}

GameObject& onTopOrBottom(GameObject& go) {
    holdToEdge(go, 1);
    return go;
}

GameObject& inCorner(GameObject& go) {
    // The two axes are independent, so the order of these calls does not matter.
    holdToEdge(go, 0);
    holdToEdge(go, 1);
    return go;
}

GameObject& group(GameObject& parent, std::string name) {
    GameObject& go = element(parent, std::move(name), {0, 0}, {0, 0});
    go.getComponent<RectTransform>()->stretch();
    return go;
}

GameObject& box(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    return element(parent, std::move(name), position, size);
}

GameObject& colorButton(GameObject& parent, std::string name, std::string caption,
                        glm::vec2 position, glm::vec2 size, Color color, Behaviour* target,
                        std::string handler, HandlerArg arg) {
    GameObject& go = button(parent, std::move(name), std::move(caption), position, size, target,
                            std::move(handler), std::move(arg));
    // Repaints the Image that panel() put there, replacing button()'s default dark colour.
    go.getComponent<Image>()->color = color;
    return go;
}

// Returns the content, not the view: children belong in the content, and the outer view is its
// parent.
GameObject& scrollView(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                       ScrollRect** scroll) {
    GameObject& view = panel(parent, std::move(name), position, size, colors::clear);
    view.addComponent<RectMask>();
    // Width 0 is meant relative to the anchors set below, which span the view, so the content is
    // as wide as the view. Its height starts equal to the view's.
    GameObject& content = element(view, "Content", {0, 0}, {0, size.y});
    auto* rt = content.getComponent<RectTransform>();
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    // With pivot and anchors at the top edge, a taller content grows downwards and its first row
    // stays at the top of the view.
    rt->pivot = {0.5f, 1.0f};
    auto& sr = view.addComponent<ScrollRect>();
    sr.content = &content;
    // The out pointer is optional; it is for callers that need the ScrollRect itself.
    if (scroll) *scroll = &sr;
    return content;
}

GameObject& grid(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                 glm::vec2 cellSize, glm::vec2 spacing, int columns) {
    GameObject& go = element(parent, std::move(name), position, size);
    auto& g = go.addComponent<GridLayoutGroup>();
    g.cellSize = cellSize;
    g.spacing = spacing;
    // The column count is fixed, so more children add rows; the given size does not limit how many
    // are added.
    g.constraintCount = columns;
    g.centerHorizontally = true;
    return go;
}

} // namespace mh::uib
