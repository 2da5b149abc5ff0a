#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the truck in free roam: checkpoints are only collected, with a burst and a sound.
class FreeModeCheckpoints : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(FreeModeCheckpoints)

    Ref<AudioSource> Coinsound;

    void onGoalReached(GameObject& truck, GameObject& goal) override;
};

} // namespace mh
