#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// Holds the scene's effect templates: the checkpoint burst and the finish burst.
class ParticleActivate : public Behaviour {
    MH_COMPONENT(ParticleActivate)

    static Ref<ParticleActivate> instance;

    Ref<GameObject> Particles;
    Ref<GameObject> Finishparticle1;

    /// Spent copies of each template wait from the start: a checkpoint pays out every few
    /// seconds and a burst lasts 2.2 s, so two of the payout and one finish cover a level.
    void start() override;
};

} // namespace mh
