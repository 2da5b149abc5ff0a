/*
 * Applies the stored sound setting, animates the menu in, shows the balance and publishes itself
 * through the static `instance`. From then on the handlers do the work: play goes on to the theme
 * selection, with an advert on the way except on the first time, and the rating and more-games
 * buttons go through GameConfigs. That object is optional here: when it is absent its step is
 * skipped and the rest of the handler still runs.
 */
#include "menus/Newmenuanim.h"

#include "menus/MenuSound.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/FieldTweens.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <string>

namespace mh {

Ref<Newmenuanim> Newmenuanim::instance;

void Newmenuanim::start() {
    setUpMenuSound();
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
    tweenFields(*this, &Tween::scaleFrom, bounceInLocal, {{reward, "reward", 0.55f}});
    // Snapshots only; LoadCoins reads TotalMycoins, so neither value affects the balance shown.
    TotalCoins = Prefs::getInt(prefkeys::TotalCoins);
    RewardCoins = Prefs::getInt(prefkeys::MY_REWARD_KEY);
    LoadCoins();
    instance = this;
}

// Called at start and also by name through the handler table; each call rereads the preference, so
// callers can use it to refresh the text.
void Newmenuanim::LoadCoins() {
    if (Text* t = sceneField(TotalSCore, *this, "TotalSCore"))
        t->text = std::to_string(Prefs::getInt(prefkeys::TotalMycoins));
}

// A stored 1 becomes 2 and that press shows no advert; with 2, or any value other than 1, the
// "menu" advert is requested. The scene opens in both cases.
void Newmenuanim::Playbtn() {
    if (Prefs::getInt(prefkeys::isFirstTime) == 1)
        Prefs::setInt(prefkeys::isFirstTime, 2);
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
