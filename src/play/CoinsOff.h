#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On the coin pop-up: hides it every 0.75 s from the first time it is shown, for good.
class CoinsOff : public Behaviour {
    MH_COMPONENT(CoinsOff)

    void start() override;
    void Calltooff();

    const HandlerTable& handlers() const override;
};

} // namespace mh
