#pragma once

#include "platform/core/Behaviour.h"

#include <glm/vec2.hpp>

namespace mh {

/// Root of a UI tree, laid out at CanvasSize (the reference resolution's height, as wide as the
/// window's aspect asks); the window fits that rectangle into itself. Canvas units put the origin
/// at the bottom left, y up, and the pointer (Input::mousePosition) arrives in the same units. One
/// shown canvas per frame feeds the pointer to the UI (see UiInput).
class Canvas final : public Behaviour {
    MH_COMPONENT(Canvas)

    static constexpr glm::vec2 kReferenceResolution{1920.0f, 1080.0f};
    /// Canvases with a higher order are drawn over (and hit before) lower ones.
    int sortingOrder = 0;

    void update() override;
    void onDestroy() override;
};

} // namespace mh
