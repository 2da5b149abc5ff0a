#pragma once

#include "platform/core/Behaviour.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the truck in destination levels: checkpoints are cleared away, and reaching the
/// "Destination" opens "Win" 0.5 s later.
class CheckCollection : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(CheckCollection)

    void onGoalReached(GameObject& truck, GameObject& goal) override;
    void Calltofinish();

    const HandlerTable& handlers() const override;
};

} // namespace mh
