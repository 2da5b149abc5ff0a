/*
 * Builds the mode menu: one canvas with a background, a title, three mode cards and a bottom row
 * of buttons. The ThemeSelectionAnim on the canvas is added before the buttons, because each of
 * them is bound to it, and it is then handed the address of the title, the cards and the buttons.
 * Title and bottom row are held to the window's edges, while the cards stay centred.
 */
#include "menus/ThemeSelectionAnim.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

namespace mh {
namespace {

// The button's own caption is left empty so that no centred label lands on the picture; caption
// and line are separate children below the tile. The handler is a plain string, which the compiler
// cannot check.
GameObject& modeCard(GameObject& parent, const char* name, const char* caption, const char* line,
                     const char* tile, float x, Color color, ThemeSelectionAnim& screen,
                     const char* handler) {
    GameObject& card =
        uib::colorButton(parent, name, "", {x, 20}, {500, 520}, color, &screen, handler);
    uib::image(card, "Tile", tile, {0, 100}, {260, 260});
    uib::title(card, "Caption", caption, {0, -85}, {460, 90}, 64);
    uib::text(card, "Line", line, {0, -180}, {460, 90}, 32);
    return card;
}

} // namespace

void buildThemeSelectionScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "ThemeCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& screen = canvas.addComponent<ThemeSelectionAnim>();

    GameObject& title =
        uib::onTopOrBottom(uib::panel(canvas, "Tittle", {0, 400}, {900, 140}, uib::tone::panel));
    uib::title(title, "Text", "SELECT MODE", {0, 0}, {860, 120}, 84, uib::tone::accent);
    screen.Tittle = &title;

    // Cards 500 wide at steps of 560 leave 60 units between neighbours.
    screen.carrer = &modeCard(canvas, "carrer", "CAREER", "15 levels against the clock",
                              "mode_career", -560, uib::tone::mud, screen, "CarrerModebtn");
    screen.Freemode = &modeCard(canvas, "Freemode", "FREE ROAM", "drive where you like",
                                "mode_free", 0, uib::tone::info, screen, "FreeModebtn");
    screen.racemode = &modeCard(canvas, "racemode", "RACE", "beat the rival truck", "mode_race",
                                560, uib::tone::back, screen, "Racemodebtn");

    // In its corner, x becomes -780 + 960 = 180 from the left edge and y becomes -430 + 540 = 110
    // from the bottom.
    screen.home = &uib::inCorner(uib::colorButton(canvas, "home", "HOME", {-780, -430}, {280, 110},
                                                  uib::tone::back, &screen, "Home"));
    screen.more = &uib::inCorner(uib::colorButton(canvas, "more", "MORE GAMES", {480, -430},
                                                  {320, 110}, uib::tone::mud, &screen, "MoreBtn"));
    screen.Rateus =
        &uib::inCorner(uib::colorButton(canvas, "Rateus", "RATE US", {800, -430}, {260, 110},
                                        uib::tone::info, &screen, "Rateusbtn"));
}

} // namespace mh
