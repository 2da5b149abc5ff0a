#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On the truck: a target of the chain "Target", "Target2" … "Target10" counts 0.1 s after
/// it is hit.
class Playerhittarget : public Behaviour {
    MH_COMPONENT(Playerhittarget)

    void onTriggerEnter(GameObject& other) override;
    void CalltoTarget();

    const HandlerTable& handlers() const override;
};

} // namespace mh
