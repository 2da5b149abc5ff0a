#pragma once

#include <glm/vec3.hpp>
#include <random>

// Random draws on a caller's engine, so a seeded engine repeats them exactly.
namespace mh {

/// A float in [min, max], both ends included (on a grid of 2^24 steps); min when max <= min.
float uniformInclusive(std::mt19937& rng, float min, float max);

/// A point uniformly distributed inside the ball of radius 1, boundary included.
glm::vec3 insideUnitSphere(std::mt19937& rng);

} // namespace mh
