#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace mh {

/// The level-complete screen ("Win"): unlocks the next career level, credits twice the level's
/// coins, shows the reward line and the balance, asks for a rating on every third screen of a
/// run, and leads on with an advert first.
class LevelFinish : public Behaviour {
    MH_COMPONENT(LevelFinish)

    Ref<GameObject> tittle;
    Ref<GameObject> Nextbtn;
    Ref<GameObject> Retrybtn;
    Ref<GameObject> Homebtn;
    Ref<GameObject> more;
    Ref<GameObject> rateuspopup;
    Ref<GameObject> RateYes;
    Ref<GameObject> RateNo;
    Ref<Text> levelcoins;
    Ref<Text> totalcoins;
    /// The level's coins: what the reward line shows next to " x2".
    int levelscore = 0;
    /// The balance as read before the credit.
    int TotalScore = 0;
    /// Level-complete screens since the last rating pop-up, over the whole run.
    static int CountforPopUp;

    void start() override;
    void update() override;

    void CalltoScore();
    void Next();
    void Retry();
    void Home();
    void Morebtn();
    void Rateyesbtn();
    void RateNobtn();

    const HandlerTable& handlers() const override;

private:
    void unlockNextLevel();
    void animateIn();
    void countForPopUp();
};

} // namespace mh
