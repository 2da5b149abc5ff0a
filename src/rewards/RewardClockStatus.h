#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardsCore.h"

#include <glm/vec2.hpp>
#include <string>

namespace mh {

/// Lays the rewards panel out for what the reward clock knows. Until it has the time (still
/// asking the web, or offline for the run) the hourly window stays hidden, so the daily window
/// stands alone in the middle and a notice in place of its countdown and claim button says why
/// nothing can be claimed; once the time is known the two windows stand side by side.
class RewardClockStatus : public Behaviour {
    MH_COMPONENT(RewardClockStatus)

    Ref<DailyRewardsCore> clock;
    Ref<GameObject> DailyWindow;
    /// The notice, with its heading and its line.
    Ref<GameObject> Notice;
    Ref<Text> Heading;
    Ref<Text> Status;
    /// Where the daily window stands (its local position) beside the hourly window, and alone.
    glm::vec2 besideHourly{-300.0f, 0.0f};
    glm::vec2 alone{0.0f, 0.0f};

    void update() override;

    /// The notice's heading and line for a clock in that state; empty once the time is known.
    static std::string heading(bool initialized, bool connectionFailed);
    static std::string message(bool initialized, bool connectionFailed);

private:
    enum class Shown { Nothing, Waiting, Offline, Known };
    Shown shown_ = Shown::Nothing;
};

} // namespace mh
