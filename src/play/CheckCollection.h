#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On the truck in destination levels: checkpoints are cleared away, and reaching the
/// "Destination" opens "Win" 0.5 s later.
class CheckCollection : public Behaviour {
    MH_COMPONENT(CheckCollection)

    void onTriggerEnter(GameObject& other) override;
    void Calltofinish();

    const HandlerTable& handlers() const override;
};

} // namespace mh
