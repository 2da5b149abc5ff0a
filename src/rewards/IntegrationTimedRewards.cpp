/*
 * Turns a claimed timed reward into credit: the handler looks the index up in the component with
 * id 0 and passes a positive amount to creditClaimedReward(). Without such a component onEnable()
 * warns and connects nothing.
 */
#include "rewards/IntegrationTimedRewards.h"

#include "platform/core/Log.h"
#include "state/RewardFold.h"

namespace mh {

void IntegrationTimedRewards::onEnable() {
    if (gameObject().markedForDestroy()) return;
    TimedRewards* source = TimedRewards::GetInstance(0);
    if (!source) {
        Log::warning("IntegrationTimedRewards: there is no timed rewards component with id 0 to "
                     "listen to.");
        return;
    }
    listener_ =
        source->onClaimPrize.connect([self = Ref<IntegrationTimedRewards>(this)](int index) {
            if (self) self->OnClaimPrizeTimedRewards(index);
        });
}

void IntegrationTimedRewards::onDisable() {
    listener_.disconnect();
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    TimedRewards* source = TimedRewards::GetInstance(0);
    if (!source) return;
    // An index outside the list gives an empty reward with amount 0, so nothing is credited below.
    Reward r = source->GetReward(index);
    Log::info(r.unit);
    Log::info(std::to_string(r.reward));
    if (r.reward > 0) creditClaimedReward(r.reward);
}

} // namespace mh
