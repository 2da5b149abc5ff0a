#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// On each race opponent: reaching the "Destination" first loses the race for the player.
class RaceModeDestination : public Behaviour {
    MH_COMPONENT(RaceModeDestination)

    Ref<GameObject> MainCamera;
    Ref<GameObject> Maincamera1;
    Ref<GameObject> Mobilecontrols;

    void onTriggerEnter(GameObject& other) override;
    void Calltofinish();

    const HandlerTable& handlers() const override;
};

} // namespace mh
