#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "rewards/TimedRewards.h"

namespace mh {

/// The game's claim handler for timed rewards: listens to the timed component with id 0 while
/// enabled and credits what is claimed.
class IntegrationTimedRewards : public Behaviour {
    MH_COMPONENT(IntegrationTimedRewards)

    void onEnable() override;
    void onDisable() override;
    void OnClaimPrizeTimedRewards(int index);

private:
    Connection listener_;
};

} // namespace mh
