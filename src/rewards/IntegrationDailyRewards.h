#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "rewards/DailyRewards.h"

namespace mh {

/// The game's claim handler for daily rewards: listens to the daily component with id 0 while
/// enabled and credits what is claimed.
class IntegrationDailyRewards : public Behaviour {
    MH_COMPONENT(IntegrationDailyRewards)

    void onEnable() override;
    void onDisable() override;
    void OnClaimPrizeDailyRewards(int day);

private:
    Connection listener_;
};

} // namespace mh
