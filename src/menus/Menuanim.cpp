/*
 * Brings the menu's widgets in with scale tweens, then writes the stored balance into its text and
 * publishes this object through the static `instance`. After that the menu only reacts to its
 * handlers: two of them open another scene, one uncovers the rewards panel, and the rest only log.
 * The balance is not polled, so the text changes only when LoadCoins runs.
 */
#include "menus/Menuanim.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/FieldTweens.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <string>

namespace mh {

Ref<Menuanim> Menuanim::instance;

void Menuanim::start() {
    // Three option sets for three groups of widgets: x and y start from zero, while the easing and
    // the local flag differ.
    const TweenOptions springIn{.x = 0.0f, .y = 0.0f, .easing = "spring"};
    const TweenOptions springInLocal{.x = 0.0f, .y = 0.0f, .easing = "spring", .local = true};
    const TweenOptions bounceInLocal{
        .x = 0.0f, .y = 0.0f, .easing = "easeInOutBounce", .local = true};
    tweenFields(*this, &Tween::scaleFrom, springIn,
                {{Tittle, "Tittle", 0.25f},
                 {Moregames, "Moregames", 0.25f},
                 {sound, "sound", 0.5f},
                 {rateus, "rateus", 0.75f},
                 {play, "play", 1.0f}});
    tweenFields(*this, &Tween::scaleFrom, springInLocal, {{coins, "coins", 0.75f}});
    tweenFields(*this, &Tween::scaleFrom, bounceInLocal,
                {{reward, "reward", 0.55f}, {Freecoins, "Freecoins", 0.5f}});
    LoadCoins();
    instance = this;
}

// Reads the preference afresh on each call, so run it again after the stored balance changes.
void Menuanim::LoadCoins() {
    if (Text* t = sceneField(TotalSCore, *this, "TotalSCore"))
        t->text = std::to_string(Prefs::getInt(prefkeys::TotalMycoins));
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

// Only ever shows the panel; nothing in this class hides it again.
void Menuanim::Reward() {
    if (GameObject* panel = sceneField(RewaedUi, *this, "RewaedUi")) panel->setActive(true);
}

void Menuanim::Freecoinsbtn() {
    Log::info("Freecoinsbtn...");
}

// Built once, on the first call. The strings are the names the handlers are reached by, so
// renaming a method must not change them by accident.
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
