/*
 * Settles a won level and then waits for a button. On start it raises the unlocked level, slides
 * the buttons in, pays the coins into the stored balance and decides whether the rating pop-up
 * appears. The totals pass through the preferences, so the label update reads the balance after
 * the payment. The pop-up count is static and so carries over from one screen to the next.
 */
#include "results/LevelFinish.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/FieldTweens.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "state/ModeNavigation.h"
#include "state/PrefKeys.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace mh {

int LevelFinish::CountforPopUp = 0;

void LevelFinish::start() {
    unlockNextLevel();
    animateIn();
    CalltoScore();
    countForPopUp();
}

void LevelFinish::unlockNextLevel() {
    // Any other stored theme leaves the career progress as it is.
    if (Prefs::getInt(prefkeys::Selecttheme) != 1) return;
    int current = Prefs::getInt(prefkeys::CarrerModeCurrentLevel);
    int unlocked = Prefs::getInt(prefkeys::TotalLevelsUnlocked);
    Log::info("-------current level=" + std::to_string(current));
    Log::info("-------Unlocked Levels=" + std::to_string(unlocked));
    // Finishing level 4 with 4 unlocked stores 5; replaying level 2 leaves the 4 alone. The second
    // test keeps current + 1 from overflowing.
    if (current >= unlocked && current < std::numeric_limits<int>::max())
        Prefs::setInt(prefkeys::TotalLevelsUnlocked, current + 1);
    Log::info("-------Unlocked Levels=" +
              std::to_string(Prefs::getInt(prefkeys::TotalLevelsUnlocked)));
}

void LevelFinish::animateIn() {
    tweenFields(*this, &Tween::moveFrom, {.y = -2000.0f, .easing = "spring", .local = true},
                {{tittle, "tittle", 0.1f},
                 {Nextbtn, "Nextbtn", 0.55f},
                 {more, "more", 0.5f},
                 {Retrybtn, "Retrybtn", 0.1f},
                 {Homebtn, "Homebtn", 0.25f}});
}

// Every call pays again, because Levelcoins stays stored; start calls it once per screen.
void LevelFinish::CalltoScore() {
    levelscore = Prefs::getInt(prefkeys::Levelcoins);
    TotalScore = Prefs::getInt(prefkeys::TotalMycoins);
    // Summed in 64 bits, so that neither the doubling nor the addition can overflow. A balance of
    // 500 and 40 level coins give 580, while TotalScore keeps the 500.
    std::int64_t balance = std::int64_t{TotalScore} + 2 * std::int64_t{levelscore};
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    if (balance > kMax || balance < kMin) {
        Log::warning("The coin balance would leave the storable range; it stops at its limit.");
        // Clamped before the narrowing cast below, which would otherwise change the value.
        balance = balance > kMax ? kMax : kMin;
    }
    Prefs::setInt(prefkeys::TotalMycoins, static_cast<int>(balance));
    Log::info("Player health");
}

void LevelFinish::countForPopUp() {
    ++CountforPopUp;
    GameObject* popup = sceneField(rateuspopup, *this, "rateuspopup");
    // The first and second screens hide the pop-up; the third shows it and starts the count over.
    if (CountforPopUp < 3) {
        if (popup) popup->setActive(false);
        return;
    }
    Log::info(std::to_string(CountforPopUp));
    // Reset before the null check, so a scene without the pop-up still begins a new round.
    CountforPopUp = 0;
    if (!popup) return;
    popup->setActive(true);
    Tween::scaleFrom(*popup, {.x = 0.0f, .y = 0.0f, .delay = 0.6f, .easing = "spring"});
    // The two answer buttons grow from nothing a tenth of a second after the panel; one that is
    // not set is skipped.
    for (const auto& [ref, field] : {std::pair{RateYes, "RateYes"}, std::pair{RateNo, "RateNo"}})
        if (GameObject* go = sceneField(ref, *this, field))
            Tween::scaleFrom(*go, {.x = 0.0f, .y = 0.0f, .delay = 0.7f, .easing = "spring"});
}

void LevelFinish::update() {
    // Shows the undoubled coins with the factor beside them, such as "40 x2".
    if (Text* t = levelcoins.get()) t->text = std::to_string(levelscore) + " x2";
    if (Text* t = totalcoins.get()) t->text = std::to_string(Prefs::getInt(prefkeys::TotalMycoins));
}

void LevelFinish::Next() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelcomplete");
    // The stored mode decides between the two scenes; Retry makes the same choice with
    // "CarrerMode" in first place.
    openSceneForMode("LevelSelection", "RaceMode");
}

void LevelFinish::Retry() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelcomplete");
    openSceneForMode("CarrerMode", "RaceMode");
}

void LevelFinish::Home() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelcomplete");
    Loading::open("Menu");
}

void LevelFinish::Morebtn() {
    // Neither this nor the rating handler changes the scene.
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More.....");
}

void LevelFinish::Rateyesbtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->Rate();
    Log::info("rateusYes....");
}

void LevelFinish::RateNobtn() {
    Log::info("rateusNo....");
    // Only hides the panel; the count was already reset when it was shown.
    if (GameObject* popup = sceneField(rateuspopup, *this, "rateuspopup")) popup->setActive(false);
}

const HandlerTable& LevelFinish::handlers() const {
    static const HandlerTable table{{"CalltoScore", &LevelFinish::CalltoScore},
                                    {"Next", &LevelFinish::Next},
                                    {"Retry", &LevelFinish::Retry},
                                    {"Home", &LevelFinish::Home},
                                    {"Morebtn", &LevelFinish::Morebtn},
                                    {"Rateyesbtn", &LevelFinish::Rateyesbtn},
                                    {"RateNobtn", &LevelFinish::RateNobtn}};
    return table;
}

} // namespace mh
