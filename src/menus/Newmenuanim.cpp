#include "menus/Newmenuanim.h"

#include "menus/MenuSound.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"

#include <string>

namespace mh {

Ref<Newmenuanim> Newmenuanim::instance;

void Newmenuanim::start() {
    setUpMenuSound();
    struct Row {
        const Ref<GameObject>& object;
        const char* field;
        float delay;
        bool local;
        const char* easing;
    };
    for (const Row& r :
         {Row{Tittle, "Tittle", 0.25f, false, "spring"},
          Row{Moregames, "Moregames", 0.25f, false, "spring"},
          Row{sound, "sound", 0.5f, false, "spring"}, Row{rateus, "rateus", 0.75f, false, "spring"},
          Row{play, "play", 1.0f, false, "spring"}, Row{coins, "coins", 0.75f, true, "spring"},
          Row{reward, "reward", 0.55f, true, "easeInOutBounce"}})
        if (GameObject* go = sceneField(r.object, *this, r.field))
            Tween::scaleFrom(
                *go,
                {.x = 0.0f, .y = 0.0f, .delay = r.delay, .easing = r.easing, .local = r.local});
    TotalCoins = Prefs::getInt("TotalCoins");
    RewardCoins = Prefs::getInt("MY_REWARD_KEY");
    LoadCoins();
    instance = this;
}

void Newmenuanim::LoadCoins() {
    if (Text* t = sceneField(TotalSCore, *this, "TotalSCore"))
        t->text = std::to_string(Prefs::getInt("TotalMycoins"));
}

void Newmenuanim::Playbtn() {
    if (Prefs::getInt("isFirstTime") == 1)
        Prefs::setInt("isFirstTime", 2);
    else if (auto* gc = GameConfigs::Instance.get())
        gc->ShowAd("menu");
    Loading::open("ThemeSelection");
}

void Newmenuanim::Rateusbtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->Rate();
    Log::info("rateus...");
}

void Newmenuanim::Reward() {
    if (GameObject* panel = sceneField(RewaedUi, *this, "RewaedUi")) panel->setActive(true);
}

void Newmenuanim::Freecoinsbtn() {
    Log::info("Freecoinsbtn...");
}

void Newmenuanim::Morebtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More....");
}

const HandlerTable& Newmenuanim::handlers() const {
    static const HandlerTable table{
        {"LoadCoins", &Newmenuanim::LoadCoins},       {"Playbtn", &Newmenuanim::Playbtn},
        {"Rateusbtn", &Newmenuanim::Rateusbtn},       {"Reward", &Newmenuanim::Reward},
        {"Freecoinsbtn", &Newmenuanim::Freecoinsbtn}, {"Morebtn", &Newmenuanim::Morebtn}};
    return table;
}

} // namespace mh
