#include "platform/math/RandomMath.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>

namespace mh {

float uniformInclusive(std::mt19937& rng, float min, float max) {
    if (max <= min) return min;
    // A closed grid lets both ends come up, which a half-open real distribution never does.
    constexpr std::uint32_t kSteps = 1u << 24;
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(rng);
    const float u = static_cast<float>(step) / static_cast<float>(kSteps);
    // Rounding of min + (max - min) * u may land one step past max.
    return std::min(min + (max - min) * u, max);
}

glm::vec3 insideUnitSphere(std::mt19937& rng) {
    // Rejection from the enclosing cube: uniform in the ball, about 1.9 tries on average.
    for (;;) {
        const glm::vec3 p(uniformInclusive(rng, -1.0f, 1.0f), uniformInclusive(rng, -1.0f, 1.0f),
                          uniformInclusive(rng, -1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace mh
