#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mh {

/// The free-roam setup: the chosen truck at one of nine start points picked at random.
class FreeModeTheme : public Behaviour {
    MH_COMPONENT(FreeModeTheme)

    std::vector<Ref<GameObject>> PlayerCars;
    std::vector<Ref<GameObject>> spawnPoints; // 9 used
    int randam = 0;

    void awake() override;
    void start() override;
};

} // namespace mh
