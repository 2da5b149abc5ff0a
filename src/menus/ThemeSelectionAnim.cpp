#include "menus/ThemeSelectionAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"

namespace mh {

void ThemeSelectionAnim::start() {
    struct Row {
        const Ref<GameObject>& object;
        const char* field;
        float delay;
    };
    for (const Row& r :
         {Row{Tittle, "Tittle", 0.2f}, Row{carrer, "carrer", 0.6f}, Row{Freemode, "Freemode", 0.6f},
          Row{racemode, "racemode", 0.6f}, Row{home, "home", 0.6f}, Row{more, "more", 0.6f},
          Row{Rateus, "Rateus", 0.6f}})
        if (GameObject* go = sceneField(r.object, *this, r.field))
            Tween::scaleFrom(*go, {.x = 0.0f, .y = 0.0f, .delay = r.delay, .easing = "spring"});
}

void ThemeSelectionAnim::CarrerModebtn() {
    Loading::levelName = "LevelSelection";
    Prefs::setInt("Selecttheme", 1);
    Engine::current().loadScene("Loading");
}

void ThemeSelectionAnim::Racemodebtn() {
    Loading::levelName = "TruckSelection";
    Prefs::setInt("Selecttheme", 2);
    Engine::current().loadScene("Loading");
}

void ThemeSelectionAnim::FreeModebtn() {
    Loading::open("FreeMode");
}

void ThemeSelectionAnim::Home() {
    Loading::open("Menu");
}

void ThemeSelectionAnim::MoreBtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More....");
}

void ThemeSelectionAnim::Rateusbtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->Rate();
    Log::info("Rate us");
}

const HandlerTable& ThemeSelectionAnim::handlers() const {
    static const HandlerTable table{{"CarrerModebtn", &ThemeSelectionAnim::CarrerModebtn},
                                    {"FreeModebtn", &ThemeSelectionAnim::FreeModebtn},
                                    {"Racemodebtn", &ThemeSelectionAnim::Racemodebtn},
                                    {"Home", &ThemeSelectionAnim::Home},
                                    {"MoreBtn", &ThemeSelectionAnim::MoreBtn},
                                    {"Rateusbtn", &ThemeSelectionAnim::Rateusbtn}};
    return table;
}

} // namespace mh
