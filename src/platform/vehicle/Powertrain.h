#pragma once

#include "platform/vehicle/TruckSettings.h"
#include "platform/vehicle/TruckState.h"

namespace mh {

/// The engine and the automatic gearbox: from the pedal and the speed of the driven wheels to
/// the torque on them.
class Powertrain {
public:
    /// Advances the engine speed, the gear and any shift under way by `dt` seconds; returns
    /// the torque in Nm on all driven wheels together, positive driving forward. `pedal` is
    /// the accelerator 0..1 in the current direction of travel; `wheelSpeed` the driven
    /// wheels' mean rad/s.
    static float step(const TruckSettings& truck, TruckState& state, float pedal, float wheelSpeed,
                      float dt);
    /// The overall ratio from engine to wheels in `gear` (negative in reverse, 0 in neutral).
    static float ratio(const TransmissionSettings& box, int gear);
};

} // namespace mh
