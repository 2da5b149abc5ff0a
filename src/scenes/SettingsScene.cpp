/*
 * Lays out the settings screen as four tabs over one content panel, with a SettingsScreen on the
 * canvas receiving the presses. valueRow and controlsTab do two things for a setting: they make
 * buttons that call the screen with a key, and they record the texts under that same key so the
 * screen can write the current value. The sound switch is the exception and goes to its own
 * SoundOnOffCanvas, while the back button goes to menubtns. Handlers are named by strings, so
 * renaming a method means changing it here as well.
 */
#include "menus/SettingsScreen.h"
#include "menus/SoundOnOffCanvas.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "results/menubtns.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

#include <string>
#include <utility>

namespace mh {
namespace {

// Rows are 84 high, so a step of 95 leaves 11 between them. Six rows run from 235 down to -240,
// whose lower edge at -282 is still inside the 640 high content panel; a seventh at -335 would
// fall outside.
constexpr float kRowHeight = 95.0f;
constexpr float kTopRow = 235.0f;

// A figure: its name, the arrows either side of its value.
void valueRow(GameObject& tab, SettingsScreen& screen, const std::string& label, int row) {
    const float y = kTopRow - kRowHeight * static_cast<float>(row);
    GameObject& line = uib::box(tab, label, {0, y}, {1400, 84});
    uib::text(line, "Label", label, {-380, 0}, {600, 70}, 40).getComponent<Text>()->alignment =
        TextAlignment::MiddleLeft;
    GameObject& less = uib::colorButton(line, "Less", "", {180, 0}, {90, 76}, uib::tone::mud,
                                        &screen, "Less", label);
    uib::image(less, "Icon", "arrow_left", {0, 0}, {48, 48});
    Text& value = *uib::text(line, "Value", "", {400, 0}, {320, 70}, 40, uib::tone::gold)
                       .getComponent<Text>();
    GameObject& more = uib::colorButton(line, "More", "", {620, 0}, {90, 76}, uib::tone::mud,
                                        &screen, "More", label);
    uib::image(more, "Icon", "arrow_right", {0, 0}, {48, 48});
    // The text starts empty; the screen finds it here by the same label the arrows send.
    screen.values.push_back({label, &value});
}

GameObject& tab(GameObject& content, const char* name) {
    GameObject& t = uib::group(content, name);
    return t;
}

void controlsTab(GameObject& t, SettingsScreen& screen) {
    valueRow(t, screen, "Steering speed", 0);
    uib::text(t, "KeyHeading", "KEY", {180, 160}, {420, 50}, 32, uib::tone::muted);
    uib::text(t, "PadHeading", "GAMEPAD", {560, 160}, {300, 50}, 32, uib::tone::muted);
    // The first string is the action's key, passed to the rebind handlers and stored in
    // `controls`; the second is only the caption and can be reworded freely.
    const std::pair<const char*, const char*> actions[] = {
        {"steerLeft", "Steer left"}, {"steerRight", "Steer right"},
        {"throttle", "Throttle"},    {"brake", "Brake"},
        {"handbrake", "Handbrake"},  {"reset", "Reset truck"},
        {"camera", "Camera"},        {"pause", "Pause"}};
    // The 8 is the length of the list above and must change with it. Lines are 50 high and 54
    // apart, so the first is at 110 and the last at -268.
    for (int i = 0; i < 8; ++i) {
        const float y = 110.0f - 54.0f * static_cast<float>(i);
        GameObject& line =
            uib::box(t, std::string("Control_") + actions[i].first, {0, y}, {1400, 50});
        uib::text(line, "Label", actions[i].second, {-380, 0}, {600, 46}, 32)
            .getComponent<Text>()
            ->alignment = TextAlignment::MiddleLeft;
        GameObject& key =
            uib::colorButton(line, "RebindKey", "", {180, 0}, {420, 46}, uib::tone::mud, &screen,
                             "RebindKey", std::string(actions[i].first));
        GameObject& pad =
            uib::colorButton(line, "RebindPad", "", {560, 0}, {300, 46}, uib::tone::mud, &screen,
                             "RebindPad", std::string(actions[i].first));
        Text& keyText = *uib::text(key, "Key", "", {0, 0}, {400, 44}, 28).getComponent<Text>();
        Text& padText = *uib::text(pad, "Pad", "", {0, 0}, {280, 44}, 28).getComponent<Text>();
        // One entry joins the key and gamepad texts of an action, so both can be refreshed from a
        // single key.
        screen.controls.push_back({actions[i].first, &keyText, &padText});
    }
    uib::colorButton(t, "ResetControls", "DEFAULT KEYS", {-380, -300}, {420, 60}, uib::tone::back,
                     &screen, "ResetControls");
}

} // namespace

void buildSettingsScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "SettingsCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& nav = canvas.addComponent<menubtns>();
    auto& screen = canvas.addComponent<SettingsScreen>();

    GameObject& title = uib::panel(canvas, "Title", {0, 450}, {900, 120}, uib::tone::panel);
    uib::title(title, "Text", "SETTINGS", {0, 0}, {860, 110}, 84, uib::tone::accent);

    // Sound first: the one setting most players come for.
    const char* tabNames[] = {"SOUND", "DISPLAY", "CONTROLS", "CAMERA"};
    // The buttons stand at -540, -180, 180 and 540. What a press sends is the number i, not the
    // name, so this order must match that of screen.Tabs at the end.
    for (int i = 0; i < 4; ++i)
        uib::colorButton(canvas, std::string("Tab") + tabNames[i], tabNames[i],
                         {-540.0f + 360.0f * static_cast<float>(i), 320}, {320, 90},
                         uib::tone::info, &screen, "Tab", i);

    GameObject& content = uib::panel(canvas, "Content", {0, -60}, {1500, 640}, uib::tone::panel);
    GameObject& display = tab(content, "DisplayTab");
    int row = 0;
    for (const char* label :
         {"Fullscreen", "Window size", "VSync", "Shadows", "Draw distance", "Scatter"})
        valueRow(display, screen, label, row++);

    GameObject& sound = tab(content, "SoundTab");
    GameObject& toggleRow = uib::box(sound, "SoundRow", {0, kTopRow}, {1400, 84});
    uib::text(toggleRow, "Label", "Sound", {-380, 0}, {600, 70}, 40)
        .getComponent<Text>()
        ->alignment = TextAlignment::MiddleLeft;
    auto& toggle = toggleRow.addComponent<SoundOnOffCanvas>();
    toggle.onTexture = "sound_on";
    toggle.OffTexture = "sound_off";
    // The press goes to the toggle on this row, not to the settings screen.
    GameObject& soundButton = uib::colorButton(toggleRow, "Soundon", "", {400, 0}, {140, 80},
                                               uib::tone::info, &toggle, "Musicon");
    // The toggle gets the icon's image, not the button's own, so swapping the texture leaves the
    // button's background alone.
    toggle.Soundon =
        uib::image(soundButton, "Icon", "sound_on", {0, 0}, {64, 64}).getComponent<Image>();
    // Row 0 is taken by the sound switch, which is placed at kTopRow by hand.
    row = 1;
    for (const char* label : {"Master volume", "Music volume", "Effects volume"})
        valueRow(sound, screen, label, row++);

    controlsTab(tab(content, "ControlsTab"), screen);

    GameObject& camera = tab(content, "CameraTab");
    row = 0;
    for (const char* label : {"Camera distance", "Camera height", "Camera shake"})
        valueRow(camera, screen, label, row++);

    // Sound is first although the display tab is built before it, to match the tab buttons. The
    // controls tab was created inline, so it is fetched by the name it was given there.
    screen.Tabs = {&sound, &display, content.findChild("ControlsTab"), &camera};
    screen.Prompt = uib::text(canvas, "Prompt", "", {200, -440}, {1100, 60}, 34, uib::tone::muted)
                        .getComponent<Text>();
    uib::onSide(uib::colorButton(canvas, "Home", "BACK", {-780, -440}, {280, 110}, uib::tone::back,
                                 &nav, "Home"));
}

} // namespace mh
