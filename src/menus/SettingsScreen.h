#pragma once

#include "platform/core/GameObject.h"
#include "platform/input/PressLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace mh {

struct Binding;

/// The settings screen: tabs of figures stepped with arrows, applied and stored at once, and
/// the controls, rebound by pressing the key or gamepad button that should do the job; while it
/// waits for one it is a modal press layer, so that press does nothing else.
class SettingsScreen : public PressLayer {
    MH_COMPONENT(SettingsScreen)

    struct ValueRow {
        std::string label; // the PlayerSettings entry it shows
        Ref<Text> value;
    };
    struct ControlRow {
        std::string action; // the InputBindings name ("throttle", ...)
        Ref<Text> key;
        Ref<Text> pad;
    };

    /// One group per tab; Tab(i) shows group i only.
    std::vector<Ref<GameObject>> Tabs;
    /// How a tab's button looks: the selected one in the panel's own colour, so it reads as the
    /// front of the panel, the others standing back.
    struct TabLook {
        Color face;
        Color caption;
    };
    /// The tabs' buttons, in the order of Tabs, each with its caption.
    struct TabButton {
        Ref<Image> face;
        Ref<Text> caption;
    };
    std::vector<TabButton> TabButtons;
    TabLook selectedTab{};
    TabLook otherTab{};
    std::vector<ValueRow> values;
    std::vector<ControlRow> controls;
    /// Says what the screen waits for while rebinding.
    Ref<Text> Prompt;

    void start() override;
    GameObject* pressFace() override;
    void takePresses() override;
    bool modal() const override { return true; }

    void Tab(int index);
    /// The entry with this label one step down / up.
    void Less(const std::string& label);
    void More(const std::string& label);
    /// Waits for the next key (or gamepad button) for the action.
    void RebindKey(const std::string& action);
    void RebindPad(const std::string& action);
    void ResetControls();

    /// The keys and buttons a player may bind (Escape cancels, so it is not among them).
    static const std::vector<std::string>& bindableKeys();
    static const std::vector<std::string>& bindablePadButtons();
    /// Gives `action` the key (or pad button) and takes it from every other action, so one
    /// control never does two jobs; false for an unknown action.
    static bool bind(const std::string& action, const std::string& control, bool pad);

    const HandlerTable& handlers() const override;

private:
    void step(const std::string& label, int direction);
    void refresh();

    std::string capturing_; // the action waiting for a control, empty when none
    bool capturingPad_ = false;
};

} // namespace mh
