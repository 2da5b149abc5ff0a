#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Rotations of the platform: left-handed, y up, +z forward, +x right. Angles are degrees.
// Euler angles (x, y, z) apply about z first, then x, then y: q = qy * qx * qz.
namespace mh {

/// The rotation of Euler angles in degrees, applied z, then x, then y.
glm::quat quatFromEuler(const glm::vec3& degrees);

/// The Euler angles of q in degrees, each in [0, 360). At straight up or down pitch the
/// roll folds into the yaw and z reads 0.
glm::vec3 eulerFromQuat(const glm::quat& q);

/// A rotation of degrees about axis (need not be unit length); identity for a zero axis.
glm::quat angleAxis(float degrees, const glm::vec3& axis);

/// The rotation whose +z points along forward and whose +y is as close to up as possible.
/// A zero forward gives the identity; a forward parallel to up turns +z onto it the
/// shortest way, which keeps +x where it was (a camera pitched straight up or down).
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

glm::vec3 forwardOf(const glm::quat& q);
glm::vec3 rightOf(const glm::quat& q);
glm::vec3 upOf(const glm::quat& q);

/// The angle in degrees, 0 to 180, of the turn that takes a to b.
float quatAngle(const glm::quat& a, const glm::quat& b);

/// Turns from toward to by at most maxDegreesDelta, landing exactly on to when within reach;
/// a negative delta leaves from.
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);

/// Spherical interpolation the short way, t clamped to 0..1.
glm::quat slerpQuat(const glm::quat& a, const glm::quat& b, float t);

/// Normalised linear interpolation the short way, t clamped to 0..1; cheaper than slerp.
glm::quat lerpQuat(const glm::quat& a, const glm::quat& b, float t);

} // namespace mh
