#pragma once

#include "platform/core/Behaviour.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the finish trigger (tagged "Finish"): the player's truck reaching it opens "Win".
class LevelFinishTag : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(LevelFinishTag)

    void start() override;
    void onGoalReached(GameObject& truck, GameObject& goal) override;
};

} // namespace mh
