#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "play/GoalReachedListener.h"

namespace mh {

/// On the truck in checkpoint-chain levels: counts checkpoints, pays coins, reveals the next
/// checkpoint, and after the last one freezes the truck and opens "Win" 2.5 s later.
class CheckPoint : public Behaviour, public GoalReachedListener {
    MH_COMPONENT(CheckPoint)

    static Ref<CheckPoint> instance;

    Ref<GameObject> Arrow;
    Ref<GameObject> Coinsanim;
    Ref<GameObject> CameraRotate;
    Ref<GameObject> maincamera;
    Ref<AudioSource> Coinsound;
    int countplus = 0;

    void start() override;
    void onGoalReached(GameObject& truck, GameObject& goal) override;
    void CalltoFinish();

    const HandlerTable& handlers() const override;
};

} // namespace mh
