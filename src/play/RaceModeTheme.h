#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mh {

/// The race setup: a random track of nine, a random opponent of three at the track's opponent
/// start, and the chosen truck at its player start. It must start before `helpnew`, which
/// looks the opponent up on start (the scene puts it first).
class RaceModeTheme : public Behaviour {
    MH_COMPONENT(RaceModeTheme)

    std::vector<Ref<GameObject>> Levels; // the tracks, 9 used
    std::vector<Ref<GameObject>> PlayerCars;
    std::vector<Ref<GameObject>> Aicars;        // 3 used
    std::vector<Ref<GameObject>> spawnPoints;   // by track
    std::vector<Ref<GameObject>> Aispawnpoints; // by track
    int randam = 0;
    int Newrandam = 0;

    void awake() override;
    void start() override;
};

} // namespace mh
