#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// On a finish trigger: shows two effects and freezes the truck when it drives in.
class ParticleEffectActive : public Behaviour {
    MH_COMPONENT(ParticleEffectActive)

    Ref<GameObject> particle1;
    Ref<GameObject> particle2;
    /// The truck, found on start by its tag "Vehicle".
    Ref<GameObject> Player;

    void start() override;
    void onTriggerEnter(GameObject& other) override;
};

} // namespace mh
