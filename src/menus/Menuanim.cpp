#include "menus/Menuanim.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/Loading.h"

#include <string>

namespace mh {

Ref<Menuanim> Menuanim::instance;

void Menuanim::start() {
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
          Row{reward, "reward", 0.55f, true, "easeInOutBounce"},
          Row{Freecoins, "Freecoins", 0.5f, true, "easeInOutBounce"}})
        if (GameObject* go = sceneField(r.object, *this, r.field))
            Tween::scaleFrom(
                *go,
                {.x = 0.0f, .y = 0.0f, .delay = r.delay, .easing = r.easing, .local = r.local});
    LoadCoins();
    instance = this;
}

void Menuanim::LoadCoins() {
    if (Text* t = sceneField(TotalSCore, *this, "TotalSCore"))
        t->text = std::to_string(Prefs::getInt("TotalMycoins"));
}

void Menuanim::Playbtn() {
    Loading::open("LevelSelection");
}

void Menuanim::Settingstn() {
    Loading::open("Settings");
}

void Menuanim::Morebtn() {
    Log::info("More...");
}

void Menuanim::Rateus() {
    Log::info("Rateus...");
}

void Menuanim::Reward() {
    if (GameObject* panel = sceneField(RewaedUi, *this, "RewaedUi")) panel->setActive(true);
}

void Menuanim::Freecoinsbtn() {
    Log::info("Freecoinsbtn...");
}

const HandlerTable& Menuanim::handlers() const {
    static const HandlerTable table{{"LoadCoins", &Menuanim::LoadCoins},
                                    {"Playbtn", &Menuanim::Playbtn},
                                    {"Settingstn", &Menuanim::Settingstn},
                                    {"Morebtn", &Menuanim::Morebtn},
                                    {"Rateus", &Menuanim::Rateus},
                                    {"Reward", &Menuanim::Reward},
                                    {"Freecoinsbtn", &Menuanim::Freecoinsbtn}};
    return table;
}

} // namespace mh
