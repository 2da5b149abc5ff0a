#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// Career level 1 shows a help panel in place of the driving controls until it is closed.
class MainlevelHelp : public Behaviour {
    MH_COMPONENT(MainlevelHelp)

    Ref<GameObject> help;
    Ref<GameObject> mobilecontrols;

    void awake() override;
    void Help();

    const HandlerTable& handlers() const override;
};

} // namespace mh
