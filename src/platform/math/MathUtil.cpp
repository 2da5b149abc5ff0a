/*
 * Stateless scalar helpers that build on one another: clamp01() bounds the blend factors, and
 * repeat() feeds deltaAngle(), on which both angle functions rest.
 */
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace mh {

float clamp(float v, float min, float max) {
    // The argument order matters for NaN: both comparisons are false, so std::min passes v on and
    // std::max keeps min.
    return std::max(min, std::min(v, max));
}

int clamp(int v, int min, int max) {
    return std::max(min, std::min(v, max));
}

float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float current, float target) {
    // From 10 to 350 the difference wraps to 340 and becomes -20; from 350 to 10, -340 wraps to
    // 20.
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    const float d = target - current;
    if (std::abs(d) <= maxDelta) return target;
    return current + (d > 0.0f ? maxDelta : -maxDelta);
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (std::abs(d) <= maxDelta) return target;
    // The step is not wrapped: 350 toward 10 by 15 gives 365.
    return moveTowards(current, current + d, maxDelta);
}

} // namespace mh
