/*
 * Builds the screen shown after a failed level, with a title, a reason line and three buttons on
 * one canvas, and hands each piece to the failanim behaviour on that canvas, which also answers
 * the buttons.
 */
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "results/failanim.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

namespace mh {

void buildLevelFailScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "FailCanvas");
    uib::fullPanel(canvas, "Background", {0.16f, 0.07f, 0.06f, 1.0f});
    auto& screen = canvas.addComponent<failanim>();

    // The title holds to the top edge and the buttons to the bottom one; the reason stays in
    // the middle, whatever the window's shape.
    GameObject& title =
        uib::onTopOrBottom(uib::panel(canvas, "Title", {0, 340}, {1100, 170}, uib::tone::panel));
    uib::title(title, "Text", "LEVEL FAILED", {0, 0}, {1060, 150}, 100, uib::tone::back);
    screen.Title = &title;

    GameObject& reasonPanel =
        uib::panel(canvas, "ReasonPanel", {0, 90}, {1100, 160}, uib::tone::panel);
    // The label starts empty; failanim is given its Text component, through which the reason can
    // be written.
    screen.Reason = uib::text(reasonPanel, "Reason", "", {0, 0}, {1060, 140}, 72, uib::tone::gold)
                        .getComponent<Text>();

    // The middle button is wider, 380 against 320, and the offsets of 420 leave an equal gap of 70
    // on both sides of it.
    screen.home = &uib::onTopOrBottom(uib::colorButton(
        canvas, "home", "HOME", {-420, -300}, {320, 140}, uib::tone::back, &screen, "Home"));
    screen.retry = &uib::onTopOrBottom(uib::colorButton(
        canvas, "retry", "RETRY", {0, -300}, {380, 160}, uib::tone::go, &screen, "Retry"));
    screen.more = &uib::onTopOrBottom(uib::colorButton(
        canvas, "more", "MORE GAMES", {420, -300}, {320, 140}, uib::tone::mud, &screen, "More"));
}

} // namespace mh
