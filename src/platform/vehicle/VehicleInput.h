#pragma once

namespace mh {

/// The controls of one vehicle for the next physics step. Whoever drives (the player's devices,
/// the traffic AI, the autopilot, a replay) writes these; the vehicle only reads them.
struct VehicleInput {
    float throttle = 0.0f; // 0..1, the accelerator
    float brake = 0.0f;    // 0..1; held at a standstill it reverses
    float steer = 0.0f;    // -1 (full left) .. 1 (full right)
    bool handbrake = false;
    /// Asks for the truck to be put back on its wheels (consumed by the recovery).
    bool reset = false;
};

} // namespace mh
