#include "platform/math/Rotation.h"

#include "platform/math/MathUtil.h"

#include <cmath>

namespace mh {

namespace {

// Below this cos(pitch) the yaw and roll axes line up and only their combination is defined.
constexpr double kGimbalCos = 1e-4;

float wrapDegrees(double radians) {
    double d = std::fmod(glm::degrees(radians), 360.0);
    if (d < 0.0) d += 360.0;
    auto f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // Work in double: float quaternions near the poles lose the yaw otherwise.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    auto at = [&m](int row, int col) { return m[col][row]; }; // glm is column-major
    // For Ry * Rx * Rz: row 1 col 2 is -sin x; column 2 carries y, row 1 carries z.
    const double cosX = std::hypot(at(0, 2), at(2, 2));
    const double x = std::atan2(-at(1, 2), cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX > kGimbalCos) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {wrapDegrees(x), wrapDegrees(y), wrapDegrees(z)};
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    const float len = glm::length(axis);
    if (!(len > 0.0f)) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (!(len > 1e-6f)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = forward / len;
    const glm::vec3 right = glm::cross(up, z);
    const float rightLen = glm::length(right);
    if (!(rightLen > 1e-6f * glm::length(up))) {
        // Shortest arc from +z: w = 1 + cos, xyz = +z x forward, normalised.
        if (z.z < -0.9999f) return glm::quat(0, 0, 1, 0); // half turn about y keeps up
        return glm::normalize(glm::quat(1.0f + z.z, -z.y, z.x, 0.0f));
    }
    const glm::vec3 x = right / rightLen;
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::vec3 forwardOf(const glm::quat& q) {
    return q * glm::vec3(0, 0, 1);
}
glm::vec3 rightOf(const glm::quat& q) {
    return q * glm::vec3(1, 0, 0);
}
glm::vec3 upOf(const glm::quat& q) {
    return q * glm::vec3(0, 1, 0);
}

float quatAngle(const glm::quat& a, const glm::quat& b) {
    // atan2 stays accurate for tiny angles, where acos of the dot product does not.
    const glm::quat d = glm::conjugate(a) * b;
    const float s = glm::length(glm::vec3(d.x, d.y, d.z));
    return glm::degrees(2.0f * std::atan2(s, std::abs(d.w)));
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = quatAngle(from, to);
    if (angle <= maxDegreesDelta || angle <= 0.0f) return to;
    return slerpQuat(from, to, maxDegreesDelta / angle);
}

glm::quat slerpQuat(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

glm::quat lerpQuat(const glm::quat& a, const glm::quat& b, float t) {
    t = clamp01(t);
    const glm::quat b2 = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + b2 * t);
}

} // namespace mh
