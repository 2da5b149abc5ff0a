#include "menus/SoundOnOffCanvas.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "results/menubtns.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

namespace mh {

void buildSettingsScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "SettingsCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& nav = canvas.addComponent<menubtns>();

    GameObject& title = uib::panel(canvas, "Title", {0, 400}, {900, 140}, uib::tone::panel);
    uib::text(title, "Text", "SETTINGS", {0, 0}, {860, 120}, 84, uib::tone::accent);

    GameObject& row = uib::panel(canvas, "SoundRow", {0, 60}, {900, 200}, uib::tone::panel);
    uib::text(row, "Label", "SOUND", {-200, 0}, {400, 120}, 72);
    auto& toggle = row.addComponent<SoundOnOffCanvas>();
    toggle.onTexture = "sound_on";
    toggle.OffTexture = "sound_off";
    GameObject& button = uib::colorButton(row, "Soundon", "ON / OFF", {220, 0}, {300, 140},
                                          uib::tone::info, &toggle, "Musicon");
    toggle.Soundon = button.getComponent<Image>();

    uib::colorButton(canvas, "Home", "BACK", {-780, -440}, {280, 110}, uib::tone::back, &nav,
                     "Home");
}

} // namespace mh
