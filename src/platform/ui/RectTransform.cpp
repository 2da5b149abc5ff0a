/*
 * Resolves UI rectangles by recursion: layout() climbs the RectTransform parents, and layoutIn()
 * places each element inside its parent's result on the way back. Both answer a canvas with
 * rootLayout(). Nothing is cached, so each layout() call walks the chain again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSize.h"

#include <algorithm>
#include <glm/common.hpp>

namespace mh {

UiRect UiRect::intersect(const UiRect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

UiLayout RectTransform::rootLayout() {
    const glm::vec2 size = CanvasSize::current();
    const glm::vec2 design = Canvas::kReferenceResolution;
    // A 1440 x 1080 canvas gives scale 0.75 and a local size of 1920 x 1440; larger canvases stay
    // at 1.
    const float scale = std::min({1.0f, size.x / design.x, size.y / design.y});
    return {{{0.0f, 0.0f}, size}, {scale, scale}, size / scale};
}

UiLayout RectTransform::layout() const {
    GameObject& go = gameObject();
    if (go.getComponent<Canvas>()) return rootLayout();
    // Stands when there is no parent or the parent has no RectTransform, which ends the climb.
    UiLayout parent = rootLayout();
    if (GameObject* p = go.parent())
        if (auto* prt = p->getComponent<RectTransform>()) parent = prt->layout();
    return layoutIn(parent);
}

UiLayout RectTransform::layoutIn(const UiLayout& parent) const {
    GameObject& go = gameObject();
    if (go.getComponent<Canvas>()) return rootLayout();
    // Laid out in the parent's unscaled units, then mapped to the canvas by the parent's scale.
    glm::vec2 aMin = parent.localSize * anchorMin;
    glm::vec2 aMax = parent.localSize * anchorMax;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    glm::vec2 offset(go.transform().localPosition().x, go.transform().localPosition().y);
    glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + offset;
    glm::vec2 ownScale(go.transform().localScale().x, go.transform().localScale().y);
    // Scaling keeps the pivot point fixed: size 100, scale 2 and pivot 0.5 at 300 span 200 to 400.
    glm::vec2 lo = pivotPoint - size * ownScale * pivot;
    glm::vec2 hi = lo + size * ownScale;
    glm::vec2 a = parent.rect.min + lo * parent.scale;
    glm::vec2 b = parent.rect.min + hi * parent.scale;
    UiLayout out;
    // A negative scale swaps the corners; reordering them keeps min below max, as contains()
    // needs.
    out.rect = {glm::min(a, b), glm::max(a, b)};
    out.scale = parent.scale * ownScale;
    out.localSize = size;
    return out;
}

// Pivot and local position stay as they are, so a non-zero position still shifts the element.
void RectTransform::stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
}

} // namespace mh
