/*
 * Builds the driving parts of the HUD: the speed and gear box, the race gap and the line of
 * control hints. Each builder creates its texts and hands them to a component that holds them, so
 * the gap text joins the readout that the HUD already carries.
 */
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/ControlHints.h"
#include "play/DrivingReadout.h"
#include "scenes/GameplayScene.h"
#include "scenes/UiBuilders.h"

namespace mh::gameplay {

DrivingReadout& drivingReadout(GameObject& canvas) {
    // At the bottom edge, between the pads.
    GameObject& box = uib::onTopOrBottom(
        uib::panel(canvas, "Speedometer", {0, -455}, {340, 130}, uib::tone::dim));
    auto& readout = box.addComponent<DrivingReadout>();
    readout.SpeedText = uib::title(box, "SpeedText", "0", {-50, 16}, {200, 90}, 72, uib::tone::text)
                            .getComponent<Text>();
    uib::text(box, "Unit", "km/h", {-50, -46}, {200, 30}, 24, uib::tone::muted);
    GameObject& gearBox = uib::panel(box, "Gear", {110, 0}, {96, 104}, uib::tone::panel);
    readout.GearText = uib::title(gearBox, "GearText", "N", {0, 0}, {86, 96}, 72, uib::tone::accent)
                           .getComponent<Text>();
    return readout;
}

// Needs h.canvas and h.readout to be set already, since both are dereferenced. The text starts
// empty, so no gap is claimed before one is written.
void raceGap(const Hud& h) {
    GameObject& box = uib::onTopOrBottom(
        uib::panel(*h.canvas, "Gap", {-380, kTopRow}, {360, 84}, uib::tone::dim));
    h.readout->GapText =
        uib::text(box, "GapText", "", {0, 0}, {340, 80}, 44, uib::tone::gold).getComponent<Text>();
}

GameObject& controlHints(GameObject& parent, glm::vec2 position, glm::vec2 size, int fontSize) {
    GameObject& line =
        uib::text(parent, "ControlHints", "", position, size, fontSize, uib::tone::muted);
    // The component sits on the same object as the text it is given.
    line.addComponent<ControlHints>().label = line.getComponent<Text>();
    return line;
}

} // namespace mh::gameplay
