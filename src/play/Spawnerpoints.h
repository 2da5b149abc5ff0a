#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mh {

/// A career setup for a scene with one content element and one start point per level, in
/// level order ("MainLevel").
class Spawnerpoints : public Behaviour {
    MH_COMPONENT(Spawnerpoints)

    std::vector<Ref<GameObject>> Levels; // element i: level i + 1
    std::vector<Ref<GameObject>> PlayerCars;
    std::vector<Ref<GameObject>> spawnPoints; // element i: level i + 1

    void awake() override;
    void start() override;
};

} // namespace mh
