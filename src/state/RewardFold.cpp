/*
 * Adds a claimed reward to two stored totals through addTo, which caps each one on its own, and
 * then saves once for both.
 */
#include "state/RewardFold.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <cstdint>
#include <limits>
#include <string>

namespace mh {
namespace {

void addTo(const PrefKey& key, int amount) {
    // Summed in 64 bits so the check can see the overflow: 2147483600 + 100 is 2147483700, which
    // is stored as 2147483647.
    std::int64_t sum = std::int64_t{Prefs::getInt(key)} + amount;
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (sum > kMax) {
        Log::warning(key.name() + " would pass the largest storable amount; it stays at " +
                     std::to_string(kMax) + ".");
        sum = kMax;
    }
    Prefs::setInt(key, static_cast<int>(sum));
}

} // namespace

void creditClaimedReward(int amount) {
    if (amount < 0) {
        Log::error("A claimed reward of " + std::to_string(amount) +
                   " coins is not credited: amounts cannot be negative.");
        return;
    }
    if (amount == 0) return;
    addTo(prefkeys::MY_REWARD_KEY, amount);
    addTo(prefkeys::TotalMycoins, amount);
    // Saved after both writes, so that one save covers the pair.
    Prefs::save();
}

} // namespace mh
