/*
 * Places the active children of a group row by row, using the first one's size as the pitch for
 * all, then fits the group's height to the rows.
 */
#include "rewards/RewardGrid.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mh {

void arrangeInGrid(GameObject& group, glm::vec2 spacing) {
    auto* groupRect = group.getComponent<RectTransform>();
    if (!groupRect) return;
    std::vector<RectTransform*> cells;
    for (auto& child : group.children())
        if (auto* rt = child->getComponent<RectTransform>(); rt && child->activeSelf())
            cells.push_back(rt);
    if (cells.empty()) return;

    glm::vec2 cell = cells.front()->sizeDelta;
    float width = groupRect->layout().localSize.x;
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: width
    // 500, cell 100 and gap 24 give 524 / 124, so 4 columns. The minimum of 1 keeps the divisions
    // below valid in a narrow group.
    int columns =
        std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cell.x + spacing.x))));
    // Rounds up: 9 cells in 4 columns need 3 rows.
    int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // Rows are centred across the group's width.
    float rowWidth = columns * cell.x + (columns - 1) * spacing.x;
    // In that example the row is 472 wide, so left is 14.
    float left = std::max(0.0f, (width - rowWidth) * 0.5f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& rt = *cells[i];
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
        rt.pivot = {0.0f, 1.0f};
        glm::vec3 p = rt.gameObject().transform().localPosition();
        p.x = left + column * (cell.x + spacing.x);
        p.y = -row * (cell.y + spacing.y);
        rt.gameObject().transform().setLocalPosition(p);
    }
    // A group stretched over its parent keeps its anchors; only its height is made to fit.
    float height = rows * cell.y + (rows - 1) * spacing.y;
    if (groupRect->anchorMin.y == groupRect->anchorMax.y) groupRect->sizeDelta.y = height;
}

} // namespace mh
