/*
 * Turns one pointer sample per call into hover, press, drag, click and wheel effects, through one
 * PointerState kept between calls. A single hit test comes first and serves hover, press, release
 * and wheel alike. The drag step runs before the release step, so a move that passes the threshold
 * in the very frame of release scrolls instead of clicking.
 */
#include "platform/ui/UiInput.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTree.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace mh {
namespace {

struct PointerState {
    Ref<Button> hovered;
    Ref<Button> pressed;
    Ref<ScrollRect> dragTarget;
    bool dragging = false;
    glm::vec2 pressPoint{0.0f};
    glm::vec2 lastPoint{0.0f};
    UiInput::Click lastClick;
};

PointerState& state() {
    static PointerState s;
    return s;
}

ScrollRect* scrollRectAbove(GameObject* go) {
    for (; go; go = go->parent())
        if (auto* s = go->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

} // namespace

void UiInput::process() {
    auto& s = state();
    const glm::vec2 point = Input::mousePosition();
    const UiHit hit = UiTree::raycast(point);
    // A button that takes no clicks still blocks the pointer from what lies beneath.
    Button* under = hit.button && hit.button->clickable() ? hit.button : nullptr;

    // Flags change only when the pointer changes button, so a resting pointer does not disturb the
    // hover look UiFocus gives its own button.
    if (s.hovered.get() != under) {
        if (Button* old = s.hovered.get()) old->hovered = false;
        s.hovered = under;
        if (under) under->hovered = true;
    }

    if (Input::getMouseButtonDown(0)) {
        if (Button* old = s.pressed.get()) old->pressed = false;
        s.pressed = under;
        if (under) under->pressed = true;
        s.dragTarget = scrollRectAbove(hit.object);
        s.dragging = false;
        s.pressPoint = s.lastPoint = point;
    }

    const bool held = Input::getMouseButton(0);
    const bool released = Input::getMouseButtonUp(0);
    if (ScrollRect* scroll = s.dragTarget.get(); scroll && (held || released)) {
        if (!s.dragging && glm::distance(point, s.pressPoint) > kDragThreshold) {
            s.dragging = true;
            if (Button* b = s.pressed.get()) b->pressed = false;
            s.pressed.reset();
        }
        // With a press at y 100, then 106, then 113, the third sample passes the threshold and
        // scrolls by 7, the step since the last frame, not the whole 13.
        if (s.dragging) scroll->scrollBy(point - s.lastPoint);
    }
    s.lastPoint = point;

    // Sliding off the button drops its pressed look and sliding back restores it.
    if (Button* b = s.pressed.get(); b && held) b->pressed = b == under;

    if (released) {
        Button* b = s.pressed.get();
        // Cleared before click(), so a handler finds no press or drag left over.
        s.pressed.reset();
        s.dragTarget.reset();
        s.dragging = false;
        if (b) b->pressed = false;
        if (b && b == under) {
            s.lastClick = {b->handle(), s.lastClick.serial + 1};
            b->click();
        }
    }

    if (float wheel = Input::getAxis("Mouse ScrollWheel"); wheel != 0.0f)
        if (ScrollRect* scroll = scrollRectAbove(hit.object))
            scroll->scrollBy({0.0f, -wheel * scroll->scrollSensitivity});
}

UiInput::Click UiInput::lastClick() {
    return state().lastClick;
}

void UiInput::reset() {
    long serial = state().lastClick.serial;
    state() = PointerState{};
    // The count only grows, so a driver comparing before and after is never fooled.
    state().lastClick.serial = serial;
}

} // namespace mh
