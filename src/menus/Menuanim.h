#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace mh {

/// The main menu of the level-selection flow: animates in, shows the balance, and opens level
/// selection, the settings and the rewards panel.
class Menuanim : public Behaviour {
    MH_COMPONENT(Menuanim)

    Ref<GameObject> Tittle;
    Ref<GameObject> play;
    Ref<GameObject> Moregames;
    Ref<GameObject> sound;
    Ref<GameObject> rateus;
    Ref<GameObject> reward;
    Ref<GameObject> coins;
    Ref<GameObject> Freecoins;
    Ref<GameObject> RewaedUi;
    Ref<Text> TotalSCore;
    static Ref<Menuanim> instance;

    void start() override;
    void LoadCoins();
    void Playbtn();
    void Settingstn();
    void Morebtn();
    void Rateus();
    void Reward();
    void Freecoinsbtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
