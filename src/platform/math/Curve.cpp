/*
 * Keeps keyframes sorted by time and blends between the two that surround a given time. Keys enter
 * through addKey(), also from the constructor and both factories, so the order that evaluate()
 * needs for its binary search is kept in one place.
 */
#include "platform/math/Curve.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace mh {

Curve::Curve(std::vector<Keyframe> keys) {
    keys_.reserve(keys.size());
    for (const Keyframe& key : keys)
        addKey(key);
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; 0 avoids the division by zero.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void Curve::addKey(const Keyframe& key) {
    // A NaN time would break the ordering every lookup relies on.
    if (!std::isfinite(key.time)) {
        Log::warning("Curve: left out a key whose time is not a finite number");
        return;
    }
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float Curve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // Negated tests so that a NaN t reads the first key instead of searching.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (!(t < keys_.back().time)) return keys_.back().value;
    // The two tests above leave t strictly between the first and last time, so next is never
    // begin() or end() and next - 1 exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time; // > 0: k0.time <= t < k1.time
    const float s = (t - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. easeInOut(0,
    // 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
    return h00 * k0.value + h10 * k0.outTangent * span + h01 * k1.value + h11 * k1.inTangent * span;
}

} // namespace mh
