/*
 * Drives the settings screen: tabs of stepped values and a table of rebindable controls. A value
 * step goes through PlayerSettings, a rebind through InputBindings, and both end in refresh, which
 * rewrites the texts from those two sources. Rebinding takes two stages that share capturing_ and
 * capturingPad_: RebindKey or RebindPad records the waiting action, which makes pressFace offer
 * Prompt as the layer's face, and takePresses then binds the first allowed control or cancels on
 * Escape. An empty capturing_ means nothing is waiting.
 */
#include "menus/SettingsScreen.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"

namespace mh {

const std::vector<std::string>& SettingsScreen::bindableKeys() {
    // Built on the first call and kept: 26 letters, 10 digits, 12 function keys and 14 named keys.
    // takePresses scans in this order, so when two keys go down together the earlier entry wins.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (char c = 'A'; c <= 'Z'; ++c)
            out.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c)
            out.emplace_back(1, c);
        for (int f = 1; f <= 12; ++f)
            out.push_back("F" + std::to_string(f));
        for (const char* k :
             {"Space", "Return", "Tab", "Backspace", "Up", "Down", "Left", "Right", "LeftShift",
              "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt"})
            out.emplace_back(k);
        return out;
    }();
    return keys;
}

const std::vector<std::string>& SettingsScreen::bindablePadButtons() {
    static const std::vector<std::string> buttons{"Pad A",
                                                  "Pad B",
                                                  "Pad X",
                                                  "Pad Y",
                                                  "Pad Back",
                                                  "Pad Start",
                                                  "Pad LeftStick",
                                                  "Pad RightStick",
                                                  "Pad LeftShoulder",
                                                  "Pad RightShoulder",
                                                  "Pad Up",
                                                  "Pad Down",
                                                  "Pad Left",
                                                  "Pad Right"};
    return buttons;
}

bool SettingsScreen::bind(const std::string& action, const std::string& control, bool pad) {
    InputBindings& all = InputBindings::current();
    Binding* target = all.find(action);
    if (!target) {
        Log::error("There is no control called " + action + " to bind.");
        return false;
    }
    // The control is cleared from the other actions before the target gets it. An action missing
    // from this list would keep its old control, so a new action needs its name added here.
    for (const char* other : {"steerLeft", "steerRight", "throttle", "brake", "handbrake", "reset",
                              "camera", "pause", "confirm", "back"})
        if (Binding* b = all.find(other); b && b != target) {
            if (pad && b->pad == control) b->pad.clear();
            if (!pad && b->key == control) b->key.clear();
            if (!pad && b->altKey == control) b->altKey.clear();
        }
    if (pad) {
        target->pad = control;
    } else {
        target->key = control;
        // The alternative key survives a rebind unless it is the same key: with key "W" and altKey
        // "Up", binding "Up" leaves key "Up" and no altKey, while binding "T" leaves "T" and "Up".
        if (target->altKey == control) target->altKey.clear();
    }
    InputBindings::save();
    return true;
}

void SettingsScreen::start() {
    Tab(0);
    refresh();
}

GameObject* SettingsScreen::pressFace() {
    // Up while it waits, above the screen's own buttons: Backspace or the pad's B is then the
    // control to bind, not the way back.
    return capturing_.empty() || !Prompt ? nullptr : &Prompt->gameObject();
}

void SettingsScreen::takePresses() {
    if (Input::takeKeyDown("Escape")) {
        capturing_.clear();
        refresh();
        return;
    }
    for (const std::string& control : capturingPad_ ? bindablePadButtons() : bindableKeys())
        if (Input::takeKeyDown(control)) {
            bind(capturing_, control, capturingPad_);
            // Ends the wait whether or not bind knew the action; the return keeps a second key
            // pressed in the same frame from being bound to the now empty name.
            capturing_.clear();
            refresh();
            return;
        }
}

// An index beyond both lists hides every group and gives each button the otherTab look.
void SettingsScreen::Tab(int index) {
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setActive(static_cast<int>(i) == index);
    for (std::size_t i = 0; i < TabButtons.size(); ++i) {
        const TabLook& look = static_cast<int>(i) == index ? selectedTab : otherTab;
        if (TabButtons[i].face) TabButtons[i].face->color = look.face;
        if (TabButtons[i].caption) TabButtons[i].caption->color = look.caption;
    }
}

void SettingsScreen::step(const std::string& label, int direction) {
    const PlayerSettings::Entry* e = PlayerSettings::find(label);
    if (!e) {
        Log::error("The settings screen has no setting called " + label + ".");
        return;
    }
    // PlayerSettings::set does the clamping and snapping, so the sum may run past the range here:
    // at 0.9 with a step of 0.2 and a max of 1, More asks for 1.1.
    PlayerSettings::set(*e, e->get() + static_cast<float>(direction) * e->step);
    refresh();
}

void SettingsScreen::Less(const std::string& label) {
    step(label, -1);
}
void SettingsScreen::More(const std::string& label) {
    step(label, +1);
}

void SettingsScreen::RebindKey(const std::string& action) {
    capturing_ = action;
    capturingPad_ = false;
    refresh();
}

void SettingsScreen::RebindPad(const std::string& action) {
    capturing_ = action;
    capturingPad_ = true;
    refresh();
}

void SettingsScreen::ResetControls() {
    // steeringSensitivity lives in the same object as the bindings, so it is carried across the
    // reset; without this the whole-object assignment would put it back to its default too.
    const float steering = InputBindings::current().steeringSensitivity;
    InputBindings::current() = InputBindings{};
    InputBindings::current().steeringSensitivity = steering;
    InputBindings::save();
    capturing_.clear();
    refresh();
}

void SettingsScreen::refresh() {
    for (const ValueRow& row : values)
        if (const PlayerSettings::Entry* e = PlayerSettings::find(row.label); e && row.value)
            row.value->text = PlayerSettings::shown(*e);
    for (const ControlRow& row : controls) {
        const Binding* b = InputBindings::current().find(row.action);
        if (!b) continue;
        const bool waiting = capturing_ == row.action;
        if (row.key) {
            // Shows "W / Up" when both keys are set, the single one when only one is, and "-" when
            // neither is.
            std::string keys = b->key.empty() ? b->altKey : b->key;
            if (!b->key.empty() && !b->altKey.empty()) keys += " / " + b->altKey;
            row.key->text = waiting && !capturingPad_ ? "press a key" : (keys.empty() ? "-" : keys);
        }
        // Drops the prefix up to the last space: in "Pad LeftStick" that space is at 3, so the
        // text starts at 4, "LeftStick". A name without a space gives npos, which plus 1 wraps to
        // 0 and keeps the whole name.
        if (row.pad)
            row.pad->text = waiting && capturingPad_
                                ? "press a button"
                                : (b->pad.empty() ? "-" : b->pad.substr(b->pad.rfind(' ') + 1));
    }
    if (Prompt)
        Prompt->text = capturing_.empty() ? "Changes apply at once and are kept."
                                          : std::string("Press the ") +
                                                (capturingPad_ ? "gamepad button" : "key") +
                                                " for " + capturing_ + " (Esc: leave it as it is)";
}

const HandlerTable& SettingsScreen::handlers() const {
    static const HandlerTable table{{"Tab", &SettingsScreen::Tab},
                                    {"Less", &SettingsScreen::Less},
                                    {"More", &SettingsScreen::More},
                                    {"RebindKey", &SettingsScreen::RebindKey},
                                    {"RebindPad", &SettingsScreen::RebindPad},
                                    {"ResetControls", &SettingsScreen::ResetControls}};
    return table;
}

} // namespace mh
