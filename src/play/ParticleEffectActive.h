#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On a finish trigger: shows two effects and freezes the player's truck when it reaches it.
class ParticleEffectActive : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(ParticleEffectActive)

    Ref<GameObject> particle1;
    Ref<GameObject> particle2;
    /// The player's truck (tagged "Vehicle"), once it has reached this finish.
    Ref<GameObject> Player;

    void onGoalReached(GameObject& truck, GameObject& goal) override;
};

} // namespace mh
