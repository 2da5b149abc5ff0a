#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On the truck: a target of the chain "Target1" … "Target10" counts the moment it is hit.
class destinationpoint : public Behaviour {
    MH_COMPONENT(destinationpoint)

    void onTriggerEnter(GameObject& other) override;
    void CalltoTarget();

    const HandlerTable& handlers() const override;
};

} // namespace mh
