/*
 * Slides the failed-level screen in and fills its reason text from the preferences, where the
 * failing code left it. The button handlers then leave the scene or open the game list.
 */
#include "results/failanim.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/FieldTweens.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "state/ModeNavigation.h"
#include "state/PrefKeys.h"

namespace mh {

void failanim::start() {
    tweenFields(*this, &Tween::moveFrom, {.y = -2000.0f, .easing = "spring", .local = true},
                {{Title, "Title", 0.05f},
                 {home, "home", 0.25f},
                 {retry, "retry", 0.5f},
                 {more, "more", 0.75f}});
    // A failure that stored no reason (the health path) still says something.
    if (Text* reason = sceneField(Reason, *this, "Reason")) {
        reason->text = Prefs::getString(prefkeys::FailedReason);
        // Tests the text rather than the key, so a reason stored as an empty string gets the
        // fallback too.
        if (reason->text.empty()) reason->text = kNoReason;
    }
}

void failanim::Retry() {
    // Without a GameConfigs instance the advert is skipped and the retry still goes ahead.
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelfail");
    openSceneForMode("CarrerMode", "RaceMode");
}

void failanim::Home() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelfail");
    Loading::open("Menu");
}

void failanim::More() {
    // Opens no scene of its own, so the player can still choose retry or home.
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More.....");
}

const HandlerTable& failanim::handlers() const {
    static const HandlerTable table{
        {"Retry", &failanim::Retry}, {"Home", &failanim::Home}, {"More", &failanim::More}};
    return table;
}

} // namespace mh
