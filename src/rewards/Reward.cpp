/*
 * Joins amount and unit with a space; zero and negative amounts are dropped.
 */
#include "rewards/Reward.h"

namespace mh {

std::string Reward::toString() const {
    return reward >= 1 ? std::to_string(reward) + " " + unit : unit;
}

} // namespace mh
