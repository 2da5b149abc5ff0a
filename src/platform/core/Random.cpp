#include "platform/core/Random.h"

namespace mh {

std::mt19937& Random::engine() {
    static std::mt19937 rng(5489u);
    return rng;
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Draw on a closed grid so that both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine());
    float v = min + (max - min) * (static_cast<float>(step) / static_cast<float>(kSteps));
    return v > max ? max : v; // rounding may land one step past the end
}

float Random::value() {
    return range(0.0f, 1.0f);
}

} // namespace mh
