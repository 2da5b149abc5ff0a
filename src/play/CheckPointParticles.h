#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// On a trigger: shows its effect when the truck drives in.
class CheckPointParticles : public Behaviour {
    MH_COMPONENT(CheckPointParticles)

    Ref<GameObject> particle1;

    void onTriggerEnter(GameObject& other) override;
};

} // namespace mh
