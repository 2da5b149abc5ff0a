#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On a checkpoint: shows its effect when the player's truck reaches it.
class CheckPointParticles : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(CheckPointParticles)

    Ref<GameObject> particle1;

    void onGoalReached(GameObject& truck, GameObject& goal) override;
};

} // namespace mh
