/*
 * Turns a claimed day into credit: the handler looks the day up in the component with id 0 and
 * passes a positive amount to creditClaimedReward(). Without such a component onEnable() warns and
 * connects nothing.
 */
#include "rewards/IntegrationDailyRewards.h"

#include "platform/core/Log.h"
#include "state/RewardFold.h"

namespace mh {

void IntegrationDailyRewards::onEnable() {
    if (gameObject().markedForDestroy()) return;
    DailyRewards* source = DailyRewards::GetInstance(0);
    if (!source) {
        Log::warning("IntegrationDailyRewards: there is no daily rewards component with id 0 to "
                     "listen to.");
        return;
    }
    listener_ = source->onClaimPrize.connect([self = Ref<IntegrationDailyRewards>(this)](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
    });
}

void IntegrationDailyRewards::onDisable() {
    listener_.disconnect();
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    DailyRewards* source = DailyRewards::GetInstance(0);
    if (!source) return;
    Reward r = source->GetReward(day);
    Log::info(r.unit);
    Log::info(std::to_string(r.reward));
    // takeClaimCredit() stands first in the condition, so it is called even for a reward whose
    // amount is 0.
    if (source->takeClaimCredit() && r.reward > 0) creditClaimedReward(r.reward);
}

} // namespace mh
