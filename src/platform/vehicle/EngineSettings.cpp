/*
 * Reads full-throttle torque off a piecewise linear curve.
 */
#include "platform/vehicle/EngineSettings.h"

namespace mh {

float EngineSettings::torqueAt(float rpm) const {
    if (torqueCurve.empty() || rpm > maxRpm) return 0.0f;
    if (rpm <= torqueCurve.front().rpm) return torqueCurve.front().torque;
    for (std::size_t i = 1; i < torqueCurve.size(); ++i) {
        const TorquePoint& a = torqueCurve[i - 1];
        const TorquePoint& b = torqueCurve[i];
        if (rpm <= b.rpm) {
            const float span = b.rpm - a.rpm;
            // With the default curve, 1600 rpm is halfway from 1000 to 2200 and gives 370 Nm.
            return span > 0 ? a.torque + (b.torque - a.torque) * (rpm - a.rpm) / span : b.torque;
        }
    }
    // Between the last point and the limiter the torque stays flat.
    return torqueCurve.back().torque;
}

} // namespace mh
