#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "results/LevelFinish.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

namespace mh {

void buildWinScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "WinCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& screen = canvas.addComponent<LevelFinish>();

    // The title holds to the top edge and the row of buttons to the bottom one; the rewards
    // stay in the middle, whatever the window's shape.
    GameObject& title =
        uib::onTopOrBottom(uib::panel(canvas, "tittle", {0, 380}, {1100, 170}, uib::tone::panel));
    uib::title(title, "Text", "LEVEL COMPLETE", {0, 0}, {1060, 150}, 100, uib::tone::gold);
    screen.tittle = &title;

    GameObject& rewards = uib::panel(canvas, "Rewards", {0, 70}, {1000, 300}, uib::tone::panel);
    uib::text(rewards, "RewardLabel", "REWARD", {-250, 70}, {400, 80}, 52);
    screen.levelcoins =
        uib::text(rewards, "levelcoins", "", {200, 70}, {500, 90}, 64, uib::tone::gold)
            .getComponent<Text>();
    uib::text(rewards, "TotalLabel", "COINS", {-250, -70}, {400, 80}, 52);
    screen.totalcoins =
        uib::text(rewards, "totalcoins", "", {200, -70}, {500, 90}, 64, uib::tone::gold)
            .getComponent<Text>();

    screen.Homebtn = &uib::onTopOrBottom(uib::colorButton(
        canvas, "Homebtn", "HOME", {-620, -340}, {300, 130}, uib::tone::back, &screen, "Home"));
    screen.Retrybtn =
        &uib::onTopOrBottom(uib::colorButton(canvas, "Retrybtn", "RETRY", {-230, -340}, {300, 130},
                                             uib::tone::accent, &screen, "Retry"));
    // As tall as the rest of the row; only a little wider, as the way on.
    screen.Nextbtn = &uib::onTopOrBottom(uib::colorButton(
        canvas, "Nextbtn", "NEXT", {210, -340}, {340, 130}, uib::tone::go, &screen, "Next"));
    screen.more = &uib::onTopOrBottom(uib::colorButton(
        canvas, "more", "MORE GAMES", {640, -340}, {320, 130}, uib::tone::mud, &screen, "Morebtn"));

    // A question, on the layer above the results; over the reward lines only, so the buttons
    // below stay in reach while it is up.
    GameObject& question = uib::canvas(scene, "RateCanvas", uib::kModalLayer);
    GameObject& popup = uib::panel(question, "rateuspopup", {0, 70}, {1000, 420}, uib::tone::info);
    uib::title(popup, "Question", "ENJOYING MUDHAUL?", {0, 120}, {940, 100}, 68);
    uib::text(popup, "Ask", "Rate us in the store", {0, 30}, {940, 70}, 44);
    screen.RateYes = &uib::colorButton(popup, "RateYes", "RATE NOW", {-220, -110}, {340, 120},
                                       uib::tone::go, &screen, "Rateyesbtn");
    screen.RateNo = &uib::colorButton(popup, "RateNo", "LATER", {220, -110}, {340, 120},
                                      uib::tone::back, &screen, "RateNobtn");
    screen.rateuspopup = &popup;
}

} // namespace mh
