#pragma once

// Scalar helpers of the platform. Angles are degrees.
namespace mh {

/// v limited to [min, max]. Unlike std::clamp, min > max is defined (min wins) and a NaN v
/// gives min.
float clamp(float v, float min, float max);
int clamp(int v, int min, int max);
float clamp01(float v);

/// a + (b - a) * t with t clamped to 0..1.
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
/// Where v lies between a and b, clamped to 0..1; 0 when a == b.
float inverseLerp(float a, float b, float v);

/// t wrapped into [0, length], also for negative t; 0 for a length that is not positive.
float repeat(float t, float length);

/// The shortest signed turn from current to target, in (-180, 180].
float deltaAngle(float current, float target);
/// Angle interpolation the short way round the circle, t clamped to 0..1. The result is not
/// wrapped: lerpAngle(170, -170, 0.5) is 180.
float lerpAngle(float a, float b, float t);

/// current moved toward target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
/// moveTowards for angles: takes the short way and lands exactly on target.
float moveTowardsAngle(float current, float target, float maxDelta);

} // namespace mh
