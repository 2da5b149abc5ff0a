#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace mh {

/// On the truck in free roam: checkpoints are only collected, with a burst and a sound.
class FreeModeCheckpoints : public Behaviour {
    MH_COMPONENT(FreeModeCheckpoints)

    Ref<AudioSource> Coinsound;

    void onTriggerEnter(GameObject& other) override;
};

} // namespace mh
