/*
 * Moves, shortens, blends and measures vectors without keeping state. Lengths are checked before
 * they divide, so zero vectors take a path of their own or pass through unchanged. signedAngle()
 * only adds a sign to what angleBetween() measures.
 */
#include "platform/math/VectorMath.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mh {

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters for a negative maxDelta: without it, equal points would reach the
    // division by dist and give NaN.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d * (maxDelta / dist);
}

glm::vec3 clampMagnitude(const glm::vec3& v, float maxLength) {
    maxLength = std::max(0.0f, maxLength);
    const float len = glm::length(v);
    return len > maxLength ? v * (maxLength / len) : v;
}

glm::vec3 slerpVector(const glm::vec3& a, const glm::vec3& b, float t) {
    t = clamp01(t);
    const float lenA = glm::length(a);
    const float lenB = glm::length(b);
    if (lenA < 1e-6f || lenB < 1e-6f) return a + (b - a) * t;
    const glm::vec3 dirA = a / lenA;
    const glm::vec3 dirB = b / lenB;
    glm::vec3 axis = glm::cross(dirA, dirB);
    const float sinAngle = glm::length(axis);
    const float angle = std::atan2(sinAngle, glm::dot(dirA, dirB));
    if (sinAngle < 1e-6f) {
        // With so small a sine the angle is close to either 0 or pi, so 1 radian tells the two
        // cases apart.
        if (angle < 1.0f) return a + (b - a) * t; // same direction: nothing to turn
        // Opposite: any axis at right angles serves; cross with one not nearly parallel to dirA.
        const glm::vec3 other = std::abs(dirA.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        axis = glm::cross(dirA, other);
    }
    // The axis has not been scaled to unit length yet. From (2, 0, 0) to (0, 4, 0) at t = 0.5 the
    // direction turns 45 degrees about +z and the length is 3, about (2.12, 2.12, 0).
    const glm::quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * dirA) * lerpUnclamped(lenA, lenB, t);
}

float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    // atan2 keeps precision near 0 and 180, where acos of the dot product loses it.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float angle = angleBetween(from, to);
    // Only the sign of the dot product is used, so axis need not be unit length. A zero dot
    // product keeps the angle positive.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

} // namespace mh
