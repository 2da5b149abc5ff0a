#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mh {

/// A level's checkpoint chain: the checkpoints in driving order and how many finish it.
class Leveldata : public Behaviour {
    MH_COMPONENT(Leveldata)

    static Ref<Leveldata> instance;

    int CheckpointCount = 0;
    std::vector<Ref<GameObject>> Checkpoints;

    void start() override;
};

} // namespace mh
