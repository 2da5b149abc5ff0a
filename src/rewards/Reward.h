#pragma once

#include <string>

namespace mh {

/// One claimable reward of a daily or timed list.
struct Reward {
    /// What is given, a currency name for example.
    std::string unit;
    /// The amount; below 1 the reward is only its unit text.
    int reward = 0;
    /// Name of the picture shown for it.
    std::string sprite;

    /// "100 Coins", or just the unit when there is no amount.
    std::string toString() const;
};

} // namespace mh
