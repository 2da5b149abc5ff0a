#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <string>

namespace mh {

/// A picture filling its rectangle: a named sprite tinted by a colour, cut by the fill amount.
class Image : public Component {
    MH_COMPONENT(Image)

    /// Sprite name; empty draws a plain rectangle of the colour.
    std::string sprite;
    Color color = colors::white;
    /// 0..1: the shown part, filled from the left.
    float fillAmount = 1.0f;
    /// Whether clicks stop at this image.
    bool raycastTarget = true;
};

} // namespace mh
