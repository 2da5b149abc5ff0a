#pragma once

#include "platform/ui/RectTransform.h"

#include <vector>

namespace mh {

class Button;
class GameObject;

/// A shown element of a shown canvas, laid out.
struct UiElement {
    GameObject* object = nullptr;
    UiLayout layout;
    /// Where it may be hit: the overlap of the masks above it.
    UiRect clip;
};

/// What the pointer finds at a point: the topmost element that catches clicks there, and the
/// button it belongs to (the nearest one at or above it), if any.
struct UiHit {
    GameObject* object = nullptr;
    Button* button = nullptr;
};

/// The UI as the pointer sees it, in the order the renderer draws it: every shown canvas by
/// sorting order (scene order among equals, surviving objects last), each tree depth first with
/// parents under their children; a nested canvas has its own turn. Later elements lie on top.
class UiTree {
public:
    /// Laid out anew at each call, into a buffer that the next call reuses.
    static const std::vector<UiElement>& elements();
    /// The topmost element catching clicks at a canvas point.
    static UiHit raycast(glm::vec2 canvasPoint);
};

} // namespace mh
