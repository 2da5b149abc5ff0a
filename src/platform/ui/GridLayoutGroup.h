#pragma once

#include "platform/core/Behaviour.h"

#include <glm/vec2.hpp>

namespace mh {

/// Lays its shown children out in a grid of equal cells, row by row from the top left.
class GridLayoutGroup : public Behaviour {
    MH_COMPONENT(GridLayoutGroup)

    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Padding padding;
    /// Columns per row; 0 fits as many as the width allows.
    int constraintCount = 0;
    /// Centres the grid horizontally in the free width (otherwise it starts at the left).
    bool centerHorizontally = false;
    /// Grows or shrinks this element's height to the rows (the content of a scroll view).
    bool fitHeight = false;

    /// Places the children now; it also runs on creation and after every frame's updates.
    void layout();
    void awake() override { layout(); }
    void lateUpdate() override { layout(); }

    int columns() const;
};

} // namespace mh
