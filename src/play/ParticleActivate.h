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

    void start() override { instance = this; }
};

} // namespace mh
