#pragma once

#include <vector>

namespace mh {

/// One point of an engine's full-throttle torque curve.
struct TorquePoint {
    float rpm = 0.0f;    // revolutions per minute
    float torque = 0.0f; // Nm at the crankshaft
};

/// The engine: a torque curve between idle and the rev limit.
struct EngineSettings {
    /// Full-throttle torque over rpm, rising rpm; straight lines between the points.
    std::vector<TorquePoint> torqueCurve{{1000, 320}, {2200, 420}, {3200, 380}, {4200, 300}};
    float idleRpm = 900.0f;      // rpm the engine never drops below while running
    float maxRpm = 4300.0f;      // rpm: no torque above (rev limiter)
    float brakingTorque = 60.0f; // Nm at the crankshaft with the throttle shut, at max rpm

    /// Full-throttle torque at `rpm` (Nm), 0 past the limiter.
    float torqueAt(float rpm) const;
};

} // namespace mh
