#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace mh {

/// A main menu variant without a play handler: applies the sound setting on creation, slides
/// its buttons in and shows the balance afresh every frame.
class Menubtn : public Behaviour {
    MH_COMPONENT(Menubtn)

    Ref<GameObject> title;
    Ref<GameObject> play;
    Ref<GameObject> more;
    Ref<GameObject> coins;
    Ref<GameObject> reward;
    Ref<GameObject> RewaedUi;
    Ref<Text> TotalSCore;
    /// "TotalCoins" and "MY_REWARD_KEY" as read on creation; rewards reach the balance when
    /// claimed (creditClaimedReward).
    int TotalCoins = 0;
    int RewardCoins = 0;
    static Ref<Menubtn> instance;

    void awake() override;
    void start() override;
    void update() override;
    void More();
    void Reward();
    void LoadRewards() {}

    const HandlerTable& handlers() const override;
};

} // namespace mh
