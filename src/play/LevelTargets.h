#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// A level's target chain after its first target (which the scene shows itself).
class LevelTargets : public Behaviour {
    MH_COMPONENT(LevelTargets)

    static Ref<LevelTargets> instance;

    Ref<GameObject> Target2;
    Ref<GameObject> Target3;
    Ref<GameObject> Target4;
    Ref<GameObject> Target5;
    Ref<GameObject> Target6;
    Ref<GameObject> Target7;
    Ref<GameObject> Target8;
    Ref<GameObject> Target9;
    Ref<GameObject> Target10;

    /// Target n of the chain for n 2 to 10, or nullptr.
    GameObject* target(int n) const;

    void start() override;
};

} // namespace mh
