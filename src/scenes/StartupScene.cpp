/*
 * Builds the first scene: an object carrying GameConfigs, and a canvas with two full-screen splash
 * pages. The pages are handed to SplashimageOnoff, which sits on the canvas above them and not on
 * either page, so hiding a page does not switch it off.
 */
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"
#include "state/GameConfigs.h"
#include "state/SplashimageOnoff.h"

namespace mh {

void buildStartupScene(Scene& scene) {
    scene.createObject("GameConfigs").addComponent<GameConfigs>();
    GameObject& splash = uib::canvas(scene, "Splash");
    auto& alternation = splash.addComponent<SplashimageOnoff>();

    GameObject& first = uib::fullPanel(splash, "Spalsh1", {0.86f, 0.42f, 0.1f, 1.0f});
    uib::text(first, "Title", "MUDHAUL", {0, 40}, {1600, 260}, 220);
    uib::text(first, "Tagline", "off-road trucks against the clock", {0, -140}, {1600, 90}, 60);
    alternation.Spalsh1 = &first;

    GameObject& second = uib::fullPanel(splash, "spalash2", uib::tone::background);
    // The band of mud runs from edge to edge, however wide the window.
    auto* mud = uib::panel(second, "Mud", {0, -380}, {0, 320}, uib::tone::mud)
                    .getComponent<RectTransform>();
    // Anchors at 0 and 1 tie the band to both edges of its parent. The width of 0 given above then
    // means nothing added to that span.
    mud->anchorMin.x = 0.0f;
    mud->anchorMax.x = 1.0f;
    uib::text(second, "Title", "CAREER  -  RACE  -  FREE ROAM", {0, 60}, {1700, 160}, 96,
              uib::tone::accent);
    uib::text(second, "Tagline", "get the truck through the mud", {0, -80}, {1700, 90}, 56);
    alternation.spalash2 = &second;
}

} // namespace mh
