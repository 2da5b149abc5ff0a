#pragma once

#include <glm/vec3.hpp>
#include <limits>

namespace mh {

/// Critically damped spring toward target that settles in about smoothTime seconds and never
/// overshoots it. velocity is the caller's state, carried from step to step; maxSpeed limits
/// the speed of the approach. A deltaTime of 0 (a paused game) leaves everything as it is.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// The same for vectors; maxSpeed limits the length of the velocity.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace mh
