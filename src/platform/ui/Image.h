#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <optional>
#include <string>

namespace mh {

/// A picture filling its rectangle: a named sprite tinted by a colour, cut by the fill amount.
class Image final : public Component {
    MH_COMPONENT(Image)

    /// How the fill amount cuts the picture.
    enum class FillMethod {
        Horizontal, ///< the shown part grows from the left
        Vertical,   ///< the shown part grows from the bottom
        Radial360,  ///< a pie growing clockwise from twelve o'clock
    };

    /// Sprite name; empty draws a plain rectangle of the colour.
    std::string sprite;
    Color color = colors::white;
    /// 0..1: the shown part.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Whether clicks stop at this image.
    bool raycastTarget = true;

    /// A sprite cut into nine pieces: the corners keep their size while the edges and the middle
    /// stretch, so a rounded card stays round at any size. The fill amount does not cut it.
    struct Slice {
        /// Each corner piece's side, in canvas units.
        float border = 0.0f;
        /// How far the sprite reaches past the rectangle on every side (room for a shadow).
        float outset = 0.0f;
        /// The corner piece's share of the sprite's width and height, 0..0.5.
        float uv = 0.0f;
    };
    std::optional<Slice> slice;
};

} // namespace mh
