#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace mh {

/// The main menu of the mode-selection flow: applies the sound setting, animates in, shows the
/// coin balance and opens mode selection, the rewards panel and the store page.
class Newmenuanim : public Behaviour {
    MH_COMPONENT(Newmenuanim)

    Ref<GameObject> Tittle;
    Ref<GameObject> Moregames;
    Ref<GameObject> sound;
    Ref<GameObject> rateus;
    Ref<GameObject> play;
    Ref<GameObject> coins;
    Ref<GameObject> reward;
    /// The rewards panel, filled by the reward windows.
    Ref<GameObject> RewaedUi;
    Ref<Text> TotalSCore;
    /// "TotalCoins" and "MY_REWARD_KEY" as read on start. Claimed rewards are credited to the
    /// balance when they are claimed (creditClaimedReward), so nothing is folded in here.
    int TotalCoins = 0;
    int RewardCoins = 0;
    /// The main menu shown last; the daily-rewards window refreshes its balance through it.
    static Ref<Newmenuanim> instance;

    void start() override;
    void LoadCoins();
    void Playbtn();
    void Rateusbtn();
    void Reward();
    void Freecoinsbtn();
    void Morebtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
