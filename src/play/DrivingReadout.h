#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace mh {

class GameObject;
class Truck;

/// The driving HUD's figures: the player's speed in km/h and gear, and in a race how far the
/// player is ahead of (or behind) the opponent on the way to the destination.
class DrivingReadout : public Behaviour {
    MH_COMPONENT(DrivingReadout)

    Ref<Text> SpeedText;
    Ref<Text> GearText;
    /// Left empty outside races.
    Ref<Text> GapText;

    void update() override;

    /// "R" in reverse, "N" in neutral, else the gear's number.
    static std::string gearLabel(int gear);
    /// "AHEAD 12 m" / "BEHIND 5 m": `gap` is the opponent's distance to go minus the player's.
    static std::string gapLabel(float gap);

private:
    /// The shown object with the tag, looked up again only once the last one is gone or hidden.
    GameObject* shownWithTag(Ref<GameObject>& cache, const char* tag);

    Ref<GameObject> player_;
    Ref<GameObject> opponent_;
    Ref<GameObject> destination_;
    int shownKmh_ = -1;
    int shownGear_ = -2;
    int shownGap_ = 0;
};

} // namespace mh
