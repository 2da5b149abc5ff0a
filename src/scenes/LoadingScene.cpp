/*
 * Lays out the loading screen: a logo, a progress track with a truck riding on it, and a line for
 * tips. The Loading component goes on an object of its own, while LoadingBar sits on the canvas
 * and is handed the bar, the rider and the tip text.
 */
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/UiBuilders.h"
#include "state/Loading.h"
#include "state/LoadingBar.h"

namespace mh {

void buildLoadingScene(Scene& scene) {
    scene.createObject("Loading").addComponent<Loading>();
    GameObject& canvas = uib::canvas(scene, "LoadingCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    GameObject& logo = uib::image(canvas, "Logo", "logo", {0, 200}, {1020, 240});
    uib::title(logo, "Title", "MUDHAUL", {0, 10}, {900, 190}, 150, uib::tone::accent);
    uib::text(canvas, "Text", "LOADING...", {0, -20}, {1000, 90}, 64);

    auto& loader = canvas.addComponent<LoadingBar>();
    GameObject& track = uib::panel(canvas, "Track", {0, -160}, {1000, 44}, uib::tone::panel);
    GameObject& bar = uib::fullPanel(track, "Bar", uib::tone::accent);
    // The bar covers the whole track, so its fill, not its width, shows progress; it starts empty.
    bar.getComponent<Image>()->fillAmount = 0.0f;
    loader.Bar = bar.getComponent<Image>();
    // The track is 1000 wide and centred, so x = -500 puts the rider at its left end, where the
    // empty bar begins.
    loader.Rider = uib::image(canvas, "Rider", "truck_0", {-500, -100}, {128, 80});
    loader.truckPictures = shippedTrucks().count();
    loader.Tip = uib::text(canvas, "Tip", "", {0, -330}, {1500, 160}, 40, uib::tone::muted)
                     .getComponent<Text>();
    loader.tips = {
        "Tip: keep the throttle steady in mud; spinning wheels dig you in.",
        "Tip: coins from a level count twice when you finish it.",
        "Tip: claim a daily reward every day; miss one and the week starts again.",
        "Tip: out of time? One more minute is yours on the time-up panel.",
        "Tip: a heavier truck pushes through deep water where a light one floats.",
        "Tip: press Esc in a level to pause; the level waits for you.",
    };
}

} // namespace mh
