/*
 * Arranges children by overwriting their anchors, pivot, size and local x and y, so values set on
 * them elsewhere last only until the next layout. The column count is settled first because the
 * row count, the fitted height and the centring all depend on it.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mh {

int GridLayoutGroup::columns() const {
    if (constraintCount > 0) return constraintCount;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return 1;
    float width = rt->layout().localSize.x - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    // With n columns there are n - 1 gaps, so one spacing is added to the width before dividing:
    // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an
    // exact fit from rounding down to one fewer.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)));
}

void GridLayoutGroup::layout() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    std::vector<GameObject*> cells;
    for (auto& child : gameObject().children())
        if (child->activeSelf() && child->getComponent<RectTransform>())
            cells.push_back(child.get());
    const int cols = columns();
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    const int usedCols = std::min(cols, static_cast<int>(cells.size()));

    if (fitHeight) {
        float height =
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        // The size delta adds to the anchors' span, which stretched anchors make non-zero.
        float span = own->layout().localSize.y - own->sizeDelta.y;
        // If the anchors span 600 and the rows need 450, the delta becomes -150.
        own->sizeDelta.y = height - span;
    }

    float left = padding.left;
    if (centerHorizontally) {
        float width = own->layout().localSize.x;
        float used = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
        // A grid wider than the free space gets a negative share and hangs over both sides
        // equally.
        left = padding.left + (width - padding.left - padding.right - used) * 0.5f;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        auto* rt = cells[i]->getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = cellSize;
        glm::vec3 pos = cells[i]->transform().localPosition();
        pos.x = left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        // Measured down from the top anchor to the cell's centre: row 1 of 100-high cells with
        // gaps of 10 and no padding lies at -160.
        pos.y = -(padding.top + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f);
        if (pos != cells[i]->transform().localPosition())
            cells[i]->transform().setLocalPosition(pos);
    }
}

} // namespace mh
