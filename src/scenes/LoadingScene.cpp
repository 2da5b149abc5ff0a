#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"
#include "state/Loading.h"

namespace mh {

void buildLoadingScene(Scene& scene) {
    scene.createObject("Loading").addComponent<Loading>();
    GameObject& canvas = uib::canvas(scene, "LoadingCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    uib::panel(canvas, "Mud", {0, -420}, {1920, 240}, uib::tone::mud);
    uib::text(canvas, "Title", "MUDHAUL", {0, 160}, {1400, 200}, 160, uib::tone::accent);
    uib::text(canvas, "Text", "LOADING...", {0, -40}, {1000, 100}, 72);
    uib::panel(canvas, "Bar", {0, -160}, {1000, 40}, uib::tone::panel);
}

} // namespace mh
