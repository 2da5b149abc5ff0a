#pragma once

#include "platform/core/Behaviour.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the truck: a target of the chain "Target", "Target2" … "Target10" counts 0.1 s after
/// it is hit.
class Playerhittarget : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(Playerhittarget)

    void onGoalReached(GameObject& truck, GameObject& goal) override;
    void CalltoTarget();

    const HandlerTable& handlers() const override;
};

} // namespace mh
