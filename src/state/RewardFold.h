#pragma once

namespace mh {

/// Credits a claimed reward: adds the amount once to the rewards total "MY_REWARD_KEY" and once
/// to the spendable balance "TotalMycoins", and saves the store at once. Every claim handler
/// calls this at the moment of the claim, so each reward becomes spendable exactly once and the
/// main menu never has to fold the rewards into the balance. A negative amount is refused with
/// an error line; totals stop at the largest 32-bit value instead of wrapping.
void creditClaimedReward(int amount);

} // namespace mh
