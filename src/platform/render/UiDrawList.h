#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Gui.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace mh {

class GameObject;

/// One thing the UI pass draws, in draw order; kept apart from GL so the order and the shapes can
/// be checked without a window.
struct UiDrawItem {
    /// Quad: `rect`. Fan: `fan` (a pie cut by a radial fill). Text: `text` laid out in `rect`.
    enum class Kind { Quad, Fan, Text };

    Kind kind = Kind::Quad;
    /// The element it came from (valid for the frame only); nullptr for immediate-mode labels.
    const GameObject* object = nullptr;
    /// Canvas units, y up (labels: window pixels, y up). Quads are already cut by the fill.
    UiRect rect;
    /// Drawing stops at this rectangle (the masks above the element).
    UiRect clip{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    Color color{1.0f};
    /// Quads and fans: the sprite's name, empty for a plain colour.
    std::string sprite;
    /// Quads: the part of the sprite shown, u right and v down from its top-left corner.
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    /// Fans: the centre first, then the outline clockwise; the sprite spans `rect`.
    std::vector<glm::vec2> fan;
    /// Texts; the size already carries the scales of the element and its parents.
    std::string text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Typeface typeface = Typeface::Body;
};

/// The UI of every shown canvas in the order UiTree gives (the order the pointer sees): per
/// element its image, then its text. Invisible elements (no alpha, no text, nothing left by the
/// fill amount) are left out. A button tints the image on its object by its state. The list is
/// rebuilt in place each call (UI runs on the main thread), so it stays valid until the next.
const std::vector<UiDrawItem>& buildUiDrawList();

/// The immediate-mode labels of the last GUI pass, turned from top-left window pixels into the
/// y-up pixels of a window `windowHeight` high. Labels read upper left and wrap.
std::vector<UiDrawItem> buildLabelDrawList(const std::vector<Gui::Label>& labels,
                                           float windowHeight);

/// The outline of a pie growing clockwise from twelve o'clock over `rect`, `fill` of the way
/// round (0..1): the centre, then the outline points clockwise.
std::vector<glm::vec2> radialFan(const UiRect& rect, float fill);

/// The label font size used when the immediate GUI's is left at 0.
inline constexpr int kDefaultLabelFontSize = 14;

} // namespace mh
