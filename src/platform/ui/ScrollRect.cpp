/*
 * Scrolls by changing the content's local position while the viewport stays put, comparing both
 * rectangles in canvas units. Drags and normalized positions become a canvas distance, which
 * shiftContent() applies. No scroll position is stored: it is derived from the rectangles each
 * time, so it follows content moved or resized elsewhere.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/math/MathUtil.h"
#include "platform/ui/RectTransform.h"

namespace mh {
namespace {

RectTransform* rectOf(GameObject* go) {
    return go ? go->getComponent<RectTransform>() : nullptr;
}

} // namespace

bool ScrollRect::rects(UiRect& c, UiRect& v) const {
    RectTransform* crt = rectOf(content.get());
    RectTransform* vrt = viewport ? rectOf(viewport.get()) : rectOf(&gameObject());
    if (!crt || !vrt) return false;
    c = crt->canvasRect();
    v = vrt->canvasRect();
    return true;
}

void ScrollRect::shiftContent(glm::vec2 d) {
    GameObject* go = content.get();
    if (!go || (d.x == 0.0f && d.y == 0.0f)) return;
    // Local offsets are in the parent's units: undo the parent's scale.
    glm::vec2 scale{1.0f};
    if (GameObject* p = go->parent())
        if (auto* prt = p->getComponent<RectTransform>()) scale = prt->canvasScale();
    // With a parent scale of 0.5, 10 canvas units become 20 local ones; a zero scale cannot be
    // undone, so the content stays.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    glm::vec3 pos = go->transform().localPosition();
    pos.x += d.x / scale.x;
    pos.y += d.y / scale.y;
    go->transform().setLocalPosition(pos);
}

void ScrollRect::scrollBy(glm::vec2 canvasDelta) {
    shiftContent({horizontal ? canvasDelta.x : 0.0f, vertical ? canvasDelta.y : 0.0f});
    keepInBounds();
}

void ScrollRect::keepInBounds() {
    UiRect c, v;
    if (!rects(c, v)) return;
    glm::vec2 shift{0.0f};
    if (vertical) {
        // Short content is tested first: flush with the top it also leaves a gap below, and the
        // second case would pull it to the bottom. Taller content whose top is at 450 under a
        // viewport top of 500 moves up by 50.
        if (c.size().y <= v.size().y || c.max.y < v.max.y)
            shift.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y)
            shift.y = v.min.y - c.min.y;
    }
    if (horizontal) {
        if (c.size().x <= v.size().x || c.min.x > v.min.x)
            shift.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x)
            shift.x = v.max.x - c.max.x;
    }
    shiftContent(shift);
}

float ScrollRect::verticalNormalizedPosition() const {
    UiRect c, v;
    if (!rects(c, v)) return 1.0f;
    float range = c.size().y - v.size().y;
    if (range <= 0.0f) return 1.0f;
    return clamp01(1.0f - (c.max.y - v.max.y) / range);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    UiRect c, v;
    if (!rects(c, v)) return;
    float range = c.size().y - v.size().y;
    if (range <= 0.0f) return;
    // With a viewport top of 500 and a range of 200, position 0.25 puts the content's top at 650,
    // which the getter reads back as 0.25.
    float wantedTop = v.max.y + (1.0f - clamp01(position)) * range;
    shiftContent({0.0f, wantedTop - c.max.y});
}

float ScrollRect::horizontalNormalizedPosition() const {
    UiRect c, v;
    if (!rects(c, v)) return 0.0f;
    float range = c.size().x - v.size().x;
    // Nothing to scroll counts as the left end, where keepInBounds() pins narrow content.
    if (range <= 0.0f) return 0.0f;
    return clamp01((v.min.x - c.min.x) / range);
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    UiRect c, v;
    if (!rects(c, v)) return;
    float range = c.size().x - v.size().x;
    if (range <= 0.0f) return;
    float wantedLeft = v.min.x - clamp01(position) * range;
    shiftContent({wantedLeft - c.min.x, 0.0f});
}

} // namespace mh
