#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardsCore.h"

#include <string>

namespace mh {

/// Tells the player why the rewards panel offers nothing to claim while the reward clock has no
/// time: still asking the web, or the web could not be reached.
class RewardClockStatus : public Behaviour {
    MH_COMPONENT(RewardClockStatus)

    Ref<DailyRewardsCore> clock;
    Ref<Text> Status;

    void update() override;

    /// The line for a clock in that state; empty once the time is known.
    static std::string message(bool initialized, bool connectionFailed);
};

} // namespace mh
