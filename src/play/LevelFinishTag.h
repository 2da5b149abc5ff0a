#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On the finish trigger (tagged "Finish"): a body tagged "Player" entering it opens "Win".
class LevelFinishTag : public Behaviour {
    MH_COMPONENT(LevelFinishTag)

    void start() override;
    void onTriggerEnter(GameObject& other) override;
};

} // namespace mh
