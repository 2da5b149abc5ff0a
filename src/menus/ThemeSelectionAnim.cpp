/*
 * Plays the entrance of the mode menu and sends each button to its next scene. Career and race
 * pass through another selection scene, so they record the mode as 1 or 2 under Selecttheme, which
 * vehicleSelection::Play() reads to pick the level. The target scene's name travels in the shared
 * Loading::levelName.
 */
#include "menus/ThemeSelectionAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/FieldTweens.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

namespace mh {

void ThemeSelectionAnim::start() {
    tweenFields(*this, &Tween::scaleFrom, {.x = 0.0f, .y = 0.0f, .easing = "spring"},
                {{Tittle, "Tittle", 0.2f},
                 {carrer, "carrer", 0.6f},
                 {Freemode, "Freemode", 0.6f},
                 {racemode, "racemode", 0.6f},
                 {home, "home", 0.6f},
                 {more, "more", 0.6f},
                 {Rateus, "Rateus", 0.6f}});
}

void ThemeSelectionAnim::CarrerModebtn() {
    // The target and the mode are both set before loadScene(), as the load may end this screen at
    // once.
    Loading::levelName = "LevelSelection";
    Prefs::setInt(prefkeys::Selecttheme, 1);
    Engine::current().loadScene("Loading");
}

void ThemeSelectionAnim::Racemodebtn() {
    Loading::levelName = "TruckSelection";
    Prefs::setInt(prefkeys::Selecttheme, 2);
    Engine::current().loadScene("Loading");
}

void ThemeSelectionAnim::FreeModebtn() {
    // Selecttheme keeps its earlier value, since this path skips the truck selection that reads
    // it.
    Loading::open("FreeMode");
}

void ThemeSelectionAnim::Home() {
    Loading::open("Menu");
}

void ThemeSelectionAnim::MoreBtn() {
    // Without a GameConfigs instance the click is just logged.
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
