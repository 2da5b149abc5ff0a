#include "platform/vehicle/Tyre.h"

#include <algorithm>
#include <cmath>

namespace mh {
namespace {

/// Grip left at `x` times the peak slip: all of it up to the peak, falling to the sliding
/// share by three times the peak.
float pastPeak(float x, float sliding) {
    if (x <= 1.0f) return 1.0f;
    return 1.0f + (sliding - 1.0f) * std::min(1.0f, (x - 1.0f) * 0.5f);
}

float limited(float want, float limit) {
    return std::clamp(want, -limit, limit);
}

} // namespace

glm::vec2 tyreForce(const TyreSettings& tyre, const TyreContact& c) {
    const float peak = std::max(0.0f, c.friction) * std::max(0.0f, c.load);
    if (peak <= 0.0f) return {0.0f, 0.0f};
    const float sx = std::abs(c.slipRatio) / std::max(1e-3f, tyre.peakSlipRatio);
    const float sy = std::abs(c.slipAngle) / std::max(1e-3f, tyre.peakSlipAngle);
    // Sideways grip builds up with the slip angle (the tyre's cornering stiffness).
    const float sideCurve = sy <= 1.0f ? sy : pastPeak(sy, tyre.slidingGrip);
    glm::vec2 f{limited(c.wantForward, peak * pastPeak(sx, tyre.slidingGrip)),
                limited(c.wantSideways, peak * sideCurve)};
    const float circle = peak * pastPeak(std::hypot(sx, sy), tyre.slidingGrip);
    const float total = std::hypot(f.x, f.y);
    if (total > circle) f *= circle / total;
    return f;
}

} // namespace mh
