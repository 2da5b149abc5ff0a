#pragma once

#include <glm/vec3.hpp>

// Vector helpers of the platform that glm lacks. Angles are degrees.
namespace mh {

/// current moved toward target by at most maxDelta units of length, never past it.
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

/// v shortened to at most maxLength (a negative limit counts as 0), keeping its direction.
glm::vec3 clampMagnitude(const glm::vec3& v, float maxLength);

/// Spherical interpolation of vectors, t clamped to 0..1: the direction turns by angle, the
/// length goes linearly. From or to a zero vector it is the linear interpolation, which grows
/// along the other vector's direction.
glm::vec3 slerpVector(const glm::vec3& a, const glm::vec3& b, float t);

/// The unsigned angle between a and b, 0 to 180; 0 when either is zero.
float angleBetween(const glm::vec3& a, const glm::vec3& b);

/// angleBetween(from, to), signed as the turn angleAxis(angle, axis) would make: negative when
/// axis . (from x to) < 0. Turning +z toward +x about up is positive.
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

} // namespace mh
