#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace mh {

/// Root of a UI tree, laid out at the reference resolution and scaled to the window.
class Canvas : public Component {
    MH_COMPONENT(Canvas)

    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};
    /// Canvases with a higher order are drawn over (and hit before) lower ones.
    int sortingOrder = 0;
};

} // namespace mh
