/*
 * Lays out cells of fixed size in a box and compares their centres on the 1920 x 1080 canvas,
 * where y points up. The first half lets the box's width decide the columns; the second fixes
 * their number and lets the grid set the box's height.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "UiFixture.h"

namespace mh::test {
namespace {

class GridLayoutGroupTest : public UiFixture {};

TEST_F(GridLayoutGroupTest, CellsFillRowsFromTheTopLeftAndSkipHiddenChildren) {
    GridLayoutGroup* grid = nullptr;
    loadScene("Grid", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        GameObject& box = element(c, "Box", {0, 0}, {700, 400}, false);
        grid = &box.addComponent<GridLayoutGroup>();
        grid->cellSize = {200, 100};
        grid->spacing = {50, 20};
        // The first two values are the sides, the last two the top and bottom.
        grid->padding = {10, 10, 30, 30};
        for (int i = 0; i < 5; ++i)
            element(box, "Cell" + std::to_string(i), {0, 0}, {10, 10});
        // Leaves four visible cells, so Cell2 moves up into the second slot and Cell3 starts the
        // second row.
        box.findChild("Cell1")->setActive(false);
    });
    // 730 / 250 is 2.92, rounded down. The 50 is added because the last column needs no spacing
    // after it.
    EXPECT_EQ(grid->columns(), 2) << "(700 - 20 + 50) / 250 columns fit";
    auto centre = [&](const char* name) {
        return engine->findIncludingHidden(name)
            ->getComponent<RectTransform>()
            ->canvasRect()
            .center();
    };
    // The box spans x 610..1310 and y 340..740.
    EXPECT_EQ(centre("Cell0"), glm::vec2(610 + 10 + 100, 740 - 30 - 50));
    EXPECT_EQ(centre("Cell2"), glm::vec2(610 + 10 + 250 + 100, 740 - 30 - 50));
    EXPECT_EQ(centre("Cell3"), glm::vec2(610 + 10 + 100, 740 - 30 - 120 - 50));
    grid->constraintCount = 4;
    grid->centerHorizontally = true;
    grid->fitHeight = true;
    // Applies the new settings at once, without running a frame.
    grid->layout();
    EXPECT_EQ(centre("Cell0").x, 960.0f - 1.5f * 250.0f + 0.0f * 250.0f + 0.0f)
        << "four columns, centred";
    // Four visible cells in four columns make a single row, 160 high with its padding.
    EXPECT_FLOAT_EQ(engine->findIncludingHidden("Box")->getComponent<RectTransform>()->sizeDelta.y,
                    30 + 100 + 30);
}

} // namespace
} // namespace mh::test
