/*
 * Builds the level selection screen: a grid of numbered buttons, each with a completed mark and,
 * from the second level on, a lock. The Levelbtns behaviour on the canvas receives the marks and
 * locks as lists and answers every button.
 */
#include "menus/Levelbtns.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

#include <string>

namespace mh {

void buildLevelSelectionScene(Scene& scene) {
    constexpr int kLevels = 15;
    GameObject& canvas = uib::canvas(scene, "LevelCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& screen = canvas.addComponent<Levelbtns>();

    GameObject& title =
        uib::onTopOrBottom(uib::panel(canvas, "Tittle", {0, 420}, {900, 130}, uib::tone::panel));
    uib::title(title, "Text", "SELECT LEVEL", {0, 0}, {860, 110}, 80, uib::tone::accent);
    screen.Tittle = &title;

    // Five columns take 5 * 240 + 4 * 40 = 1360 of the 1400 width, and three rows take 3 * 180 + 2
    // * 50 = 640, the full height. More than 15 levels would need a larger grid.
    GameObject& levels =
        uib::grid(canvas, "Levels", {0, -20}, {1400, 640}, {240, 180}, {40, 50}, 5);
    for (int n = 1; n <= kLevels; ++n) {
        std::string number = std::to_string(n);
        // Every level button shares one handler and passes its own number, counted from 1.
        GameObject& button = uib::colorButton(levels, "Level" + number, "", {0, 0}, {240, 180},
                                              uib::tone::accent, &screen, "LoadLevel", n);
        // Marks start as the screen expects them: completed backgrounds hidden, locks shown.
        GameObject& done = uib::fullPanel(button, "Completedbg" + number, uib::tone::go);
        done.setActive(false);
        screen.Completedbgs.emplace_back(&done);
        // The number sits above the lock's line, so a locked level still shows which it is.
        uib::title(button, "Number", number, {0, 22}, {220, 110}, 84);
        // Level 1 has no lock, so the two lists are offset: level n has its mark at Completedbgs[n
        // - 1] and its lock at Locks[n - 2].
        if (n >= 2) {
            GameObject& lock = uib::fullPanel(button, "Lock" + number, uib::tone::locked);
            uib::image(lock, "Icon", "lock", {-70, -55}, {40, 40});
            uib::text(lock, "Text", "LOCKED", {20, -55}, {150, 44}, 30, uib::tone::gold);
            screen.Locks.emplace_back(&lock);
        }
    }

    screen.home = &uib::inCorner(uib::colorButton(canvas, "home", "HOME", {-780, -440}, {280, 110},
                                                  uib::tone::back, &screen, "Home"));
    screen.more = &uib::inCorner(uib::colorButton(canvas, "more", "MORE GAMES", {480, -440},
                                                  {320, 110}, uib::tone::mud, &screen, "MoreBtn"));
    screen.Rateus =
        &uib::inCorner(uib::colorButton(canvas, "Rateus", "RATE US", {800, -440}, {260, 110},
                                        uib::tone::info, &screen, "Rateusbtn"));
}

} // namespace mh
