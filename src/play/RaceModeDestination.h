#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On each race opponent: reaching the "Destination" first loses the race for the player.
class RaceModeDestination : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(RaceModeDestination)

    Ref<GameObject> MainCamera;
    Ref<GameObject> Maincamera1;
    Ref<GameObject> Mobilecontrols;

    void onGoalReached(GameObject& truck, GameObject& goal) override;
    void Calltofinish();

    const HandlerTable& handlers() const override;
};

} // namespace mh
