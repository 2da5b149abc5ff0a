#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Puts the Truck on its object back on its wheels when it lies on its roof or side, or stands
/// stuck while its driver tries to move, for `giveUpSeconds`, or at once when its driver asks
/// for a reset: at the restart point of its DriveGoals (the last goal passed, else its start),
/// facing the goal it drives for next.
class TruckRecovery : public Behaviour {
    MH_COMPONENT(TruckRecovery)

    float giveUpSeconds = 3.0f;
    /// Below this speed, m/s, with throttle or brake held, the truck counts as stuck.
    float stuckSpeed = 0.5f;

    /// How many times it has put the truck back (tests, the profile overlay).
    int recoveries() const { return recoveries_; }
    void fixedUpdate() override;

private:
    void putBack();

    float upsideDownFor_ = 0.0f;
    float stuckFor_ = 0.0f;
    int recoveries_ = 0;
};

} // namespace mh
