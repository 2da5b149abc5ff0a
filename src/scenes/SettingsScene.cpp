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

// The panel the tabs open onto, and where its rows stand, in the panel's own units (its centre
// at 0): every row of every tab keeps 30 units inside its edges.
constexpr glm::vec2 kPanelSize{1500, 700};
constexpr float kPanelY = -45.0f;
constexpr float kRowHeight = 95.0f;
constexpr float kTopRow = kPanelSize.y * 0.5f - 30.0f - 42.0f;
// The controls' list: a heading over the key and pad columns, one short row per action.
constexpr float kHeadingY = kTopRow - 72.0f;
constexpr float kFirstControl = kHeadingY - 50.0f;
constexpr float kControlPitch = 54.0f;
// The columns of a row: its label, then a value between arrows, or a key and a pad button.
constexpr float kLabelX = -380.0f;
constexpr float kKeyX = 180.0f;
constexpr float kPadX = 560.0f;

// A figure: its name, the arrows either side of its value.
void valueRow(GameObject& tab, SettingsScreen& screen, const std::string& label, int row) {
    const float y = kTopRow - kRowHeight * static_cast<float>(row);
    GameObject& line = uib::box(tab, label, {0, y}, {1400, 84});
    uib::text(line, "Label", label, {kLabelX, 0}, {600, 70}, 40).getComponent<Text>()->alignment =
        TextAlignment::MiddleLeft;
    GameObject& less = uib::colorButton(line, "Less", "", {180, 0}, {90, 76}, uib::tone::mud,
                                        &screen, "Less", label);
    uib::image(less, "Icon", "arrow_left", {0, 0}, {48, 48});
    Text& value = *uib::text(line, "Value", "", {400, 0}, {320, 70}, 40, uib::tone::gold)
                       .getComponent<Text>();
    GameObject& more = uib::colorButton(line, "More", "", {620, 0}, {90, 76}, uib::tone::mud,
                                        &screen, "More", label);
    uib::image(more, "Icon", "arrow_right", {0, 0}, {48, 48});
    screen.values.push_back({label, &value});
}

void controlsTab(GameObject& t, SettingsScreen& screen) {
    valueRow(t, screen, "Steering speed", 0);
    uib::text(t, "KeyHeading", "KEY", {kKeyX, kHeadingY}, {420, 40}, 30, uib::tone::muted);
    uib::text(t, "PadHeading", "GAMEPAD", {kPadX, kHeadingY}, {300, 40}, 30, uib::tone::muted);
    const std::pair<const char*, const char*> actions[] = {
        {"steerLeft", "Steer left"}, {"steerRight", "Steer right"},
        {"throttle", "Throttle"},    {"brake", "Brake"},
        {"handbrake", "Handbrake"},  {"reset", "Reset truck"},
        {"camera", "Camera"},        {"pause", "Pause"}};
    float y = kFirstControl;
    for (const auto& [action, name] : actions) {
        GameObject& line = uib::box(t, std::string("Control_") + action, {0, y}, {1400, 50});
        uib::text(line, "Label", name, {kLabelX, 0}, {600, 46}, 32)
            .getComponent<Text>()
            ->alignment = TextAlignment::MiddleLeft;
        GameObject& key = uib::colorButton(line, "RebindKey", "", {kKeyX, 0}, {420, 46},
                                           uib::tone::mud, &screen, "RebindKey", action);
        GameObject& pad = uib::colorButton(line, "RebindPad", "", {kPadX, 0}, {300, 46},
                                           uib::tone::mud, &screen, "RebindPad", action);
        Text& keyText = *uib::text(key, "Key", "", {0, 0}, {400, 44}, 28).getComponent<Text>();
        Text& padText = *uib::text(pad, "Pad", "", {0, 0}, {280, 44}, 28).getComponent<Text>();
        screen.controls.push_back({action, &keyText, &padText});
        y -= kControlPitch;
    }
    // A row of its own under the key column, clear of the last action.
    uib::colorButton(t, "ResetControls", "DEFAULT KEYS", {kKeyX, y - 20.0f}, {420, 60},
                     uib::tone::back, &screen, "ResetControls");
}

} // namespace

void buildSettingsScene(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "SettingsCanvas");
    uib::fullPanel(canvas, "Background", uib::tone::background);
    auto& nav = canvas.addComponent<menubtns>();
    auto& screen = canvas.addComponent<SettingsScreen>();

    GameObject& title =
        uib::onTopOrBottom(uib::panel(canvas, "Title", {0, 462}, {760, 100}, uib::tone::panel));
    uib::title(title, "Text", "SETTINGS", {0, 0}, {720, 92}, 76, uib::tone::accent);

    GameObject& content = uib::panel(canvas, "Content", {0, kPanelY}, kPanelSize, uib::tone::panel);
    // The tabs stand on the panel's top edge, drawn over its shadow: the selected one in the
    // panel's own colour, one piece with it, the others fainter.
    screen.selectedTab = {uib::tone::panel, uib::tone::accent};
    screen.otherTab = {palette::hex(0x3d2e1f, 0.45f), uib::tone::muted};
    const float tabY = kPanelY + kPanelSize.y * 0.5f + 40.0f;
    // Sound first: the one setting most players come for.
    const char* tabNames[] = {"SOUND", "DISPLAY", "CONTROLS", "CAMERA"};
    for (int i = 0; i < 4; ++i) {
        GameObject& tab = uib::button(canvas, std::string("Tab") + tabNames[i], tabNames[i],
                                      {-480.0f + 320.0f * static_cast<float>(i), tabY}, {300, 80},
                                      &screen, "Tab", i);
        // Square, so the selected tab runs straight into the panel below it.
        Image& face = *tab.getComponent<Image>();
        face.sprite.clear();
        face.slice.reset();
        screen.TabButtons.push_back({&face, tab.findChild("Text")->getComponent<Text>()});
    }

    GameObject& display = uib::group(content, "DisplayTab");
    int row = 0;
    for (const char* label :
         {"Fullscreen", "Window size", "VSync", "Shadows", "Draw distance", "Scatter"})
        valueRow(display, screen, label, row++);

    GameObject& sound = uib::group(content, "SoundTab");
    GameObject& toggleRow = uib::box(sound, "SoundRow", {0, kTopRow}, {1400, 84});
    uib::text(toggleRow, "Label", "Sound", {kLabelX, 0}, {600, 70}, 40)
        .getComponent<Text>()
        ->alignment = TextAlignment::MiddleLeft;
    auto& toggle = toggleRow.addComponent<SoundOnOffCanvas>();
    toggle.onTexture = "sound_on";
    toggle.OffTexture = "sound_off";
    GameObject& soundButton = uib::colorButton(toggleRow, "Soundon", "", {400, 0}, {140, 80},
                                               uib::tone::info, &toggle, "Musicon");
    toggle.Soundon =
        uib::image(soundButton, "Icon", "sound_on", {0, 0}, {64, 64}).getComponent<Image>();
    row = 1;
    for (const char* label : {"Master volume", "Music volume", "Effects volume"})
        valueRow(sound, screen, label, row++);

    GameObject& controls = uib::group(content, "ControlsTab");
    controlsTab(controls, screen);

    GameObject& camera = uib::group(content, "CameraTab");
    row = 0;
    for (const char* label : {"Camera distance", "Camera height", "Camera shake"})
        valueRow(camera, screen, label, row++);

    screen.Tabs = {&sound, &display, &controls, &camera};
    // The bottom row, held to the bottom edge: the way back in its corner, the prompt beside it.
    screen.Prompt = uib::onTopOrBottom(uib::text(canvas, "Prompt", "", {160, -465}, {1100, 56}, 34,
                                                 uib::tone::muted))
                        .getComponent<Text>();
    uib::inCorner(uib::colorButton(canvas, "Home", "BACK", {-780, -465}, {260, 100},
                                   uib::tone::back, &nav, "Home"));
}

} // namespace mh
