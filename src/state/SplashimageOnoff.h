#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// Alternates the two splash images every 1.5 s for as long as its scene is up.
class SplashimageOnoff : public Behaviour {
    MH_COMPONENT(SplashimageOnoff)

    Ref<GameObject> Spalsh1;
    Ref<GameObject> spalash2;

    void start() override;
    void CalltoImageOn();
    void CalltoImageOff();

    const HandlerTable& handlers() const override;
};

} // namespace mh
