#include "platform/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mh {

namespace {

float dotOf(float a, float b) {
    return a * b;
}
float dotOf(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a, b);
}

// Clamps the length of the remaining distance so the spring never runs faster than maxSpeed.
float limitLength(float v, float maxLength) {
    return std::clamp(v, -maxLength, maxLength);
}
glm::vec3 limitLength(const glm::vec3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength ? v * (maxLength / len) : v;
}

// One step of the critically damped spring, solved in closed form with a cheap rational fit of
// exp(-omega * dt), so that long frames stay stable.
template <class T>
T step(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T goal = target;
    const T change = limitLength(current - target, std::max(0.0f, maxSpeed) * smoothTime);
    target = current - change;
    const T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    T output = target + (change + temp) * decay;
    // Landing beyond the goal would be an overshoot: stop on it instead.
    if (dotOf(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = T(0.0f);
    }
    return output;
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed) {
    return step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

} // namespace mh
