#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace mh {

/// An axis-aligned rectangle in canvas units (x right, y up).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// The overlap of two rectangles (empty: max below min).
    UiRect intersect(const UiRect& other) const;
};

/// Where an element sits in canvas units, and the scale its children inherit.
struct UiLayout {
    UiRect rect;
    /// Product of the transform scales from the canvas down to this element.
    glm::vec2 scale{1.0f};
    /// The element's own size before any scale, in which its children are laid out.
    glm::vec2 localSize{0.0f};
};

/// Placement of a UI element inside its parent's rectangle: anchors, pivot, size and offset.
/// The object's transform scale scales it (and its children) about the pivot; its local
/// position's x and y add to the anchored position (which is what the tween service moves).
class RectTransform final : public Component {
    MH_COMPONENT(RectTransform)

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    /// Size added to the anchors' span (the size itself when both anchors coincide).
    glm::vec2 sizeDelta{100.0f, 100.0f};

    /// The rectangle in canvas units, following the parents up to the canvas.
    UiRect canvasRect() const { return layout().rect; }
    /// The scale this element is drawn at, its parents' scales included.
    glm::vec2 canvasScale() const { return layout().scale; }
    UiLayout layout() const;
    /// This element's layout inside a parent laid out as `parent`.
    UiLayout layoutIn(const UiLayout& parent) const;
    /// The layout of a canvas: the whole canvas, as wide as CanvasSize says. Where that is
    /// narrower than the 1920-wide design, the tree inside is laid out in a taller space of the
    /// window's shape that holds the design, and drawn scaled down to fit: a 4:3 window shows
    /// the whole design, with the extra height above and below for what holds to the top and
    /// bottom edges.
    static UiLayout rootLayout();
    /// Stretches over the whole parent.
    void stretch();
};

} // namespace mh
