#pragma once

#include <cstdint>
#include <random>

namespace mh {

/// The game's seedable random source. Scripted runs seed it, so they repeat exactly.
class Random {
public:
    static void seed(std::uint32_t value);
    /// An int in [min, max); min when the range is empty.
    static int range(int min, int max);
    /// A float in [min, max], both ends included.
    static float range(float min, float max);
    /// A float in [0, 1], both ends included.
    static float value();
    static std::mt19937& engine();
};

} // namespace mh
