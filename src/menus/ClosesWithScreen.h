#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace mh {

class GameObject;

/// Closes a panel that outlives its screen when the screen is left. The rewards panel lives on
/// with the reward clock, which must keep running in every scene; without this it would stay
/// open over the next screen and come back open with the next menu.
class ClosesWithScreen : public Behaviour {
    MH_COMPONENT(ClosesWithScreen)

    Ref<GameObject> panel;

    void onDestroy() override;
};

} // namespace mh
