#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Plain navigation buttons of the result screens around "MainLevel": no advert, no stored
/// value.
class menubtns : public Behaviour {
    MH_COMPONENT(menubtns)

    void Play();
    void Next();
    void Retry();
    void Home();
    void More();

    const HandlerTable& handlers() const override;
};

} // namespace mh
