/*
 * Builds the in-drive readouts as panels and texts, then hands each filled-in Text to the
 * behaviour that will write to it. The speed and gear panel has to exist before the gap panel,
 * because the gap text is stored in the readout that the Hud carries.
 */
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/ControlHints.h"
#include "play/DrivingReadout.h"
#include "scenes/GameplayScene.h"
#include "scenes/UiBuilders.h"

namespace mh::gameplay {

DrivingReadout& drivingReadout(GameObject& canvas) {
    GameObject& box = uib::panel(canvas, "Speedometer", {0, -430}, {360, 150}, uib::tone::dim);
    auto& readout = box.addComponent<DrivingReadout>();
    readout.SpeedText =
        uib::title(box, "SpeedText", "0", {-50, 18}, {220, 100}, 84, uib::tone::text)
            .getComponent<Text>();
    uib::text(box, "Unit", "km/h", {-50, -52}, {220, 36}, 28, uib::tone::muted);
    GameObject& gearBox = uib::panel(box, "Gear", {115, 0}, {100, 110}, uib::tone::panel);
    readout.GearText =
        uib::title(gearBox, "GearText", "N", {0, 0}, {90, 100}, 80, uib::tone::accent)
            .getComponent<Text>();
    return readout;
}

// The Hud's canvas and readout must both be set, as they are dereferenced without a check.
void raceGap(const Hud& h) {
    GameObject& box = uib::panel(*h.canvas, "Gap", {-380, 480}, {360, 90}, uib::tone::dim);
    h.readout->GapText =
        uib::text(box, "GapText", "", {0, 0}, {340, 80}, 44, uib::tone::gold).getComponent<Text>();
}

// The text starts empty and sits on the same object as the ControlHints that holds it as label.
void controlHints(GameObject& parent, glm::vec2 position, glm::vec2 size) {
    GameObject& line = uib::text(parent, "ControlHints", "", position, size, 28, uib::tone::muted);
    line.addComponent<ControlHints>().label = line.getComponent<Text>();
}

} // namespace mh::gameplay
