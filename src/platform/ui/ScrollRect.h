#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace mh {

/// A scroll view: moves its `content` inside its `viewport` (its own object when none is set)
/// by pointer drags and the mouse wheel, and keeps the content covering the viewport (content
/// smaller than the viewport sticks to the top left). The viewport should carry a RectMask.
class ScrollRect : public Behaviour {
    MH_COMPONENT(ScrollRect)

    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units per wheel notch.
    float scrollSensitivity = 40.0f;

    /// Moves the content by a distance in canvas units, then keeps it in bounds.
    void scrollBy(glm::vec2 canvasDelta);
    /// 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    /// 0 shows the left end of the content, 1 its right end.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);

    /// Content that grew or shrank is brought back in bounds.
    void lateUpdate() override { keepInBounds(); }
    void keepInBounds();

private:
    bool rects(UiRect& contentRect, UiRect& viewportRect) const;
    void shiftContent(glm::vec2 canvasDelta);
};

} // namespace mh
