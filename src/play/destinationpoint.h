#pragma once

#include "platform/core/Behaviour.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the truck: a target of the chain "Target1" … "Target10" counts the moment it is hit.
class destinationpoint : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(destinationpoint)

    void onGoalReached(GameObject& truck, GameObject& goal) override;
    void CalltoTarget();

    const HandlerTable& handlers() const override;
};

} // namespace mh
