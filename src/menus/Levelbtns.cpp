/*
 * Runs the level selection screen from the stored count of unlocked levels. Start animates the
 * title and buttons in, makes sure the count exists, then hides locks and shows completed marks
 * according to it. Buttons reach the methods by name through the handler table; choosing a level
 * stores its number and opens the truck selection.
 */
#include "menus/Levelbtns.h"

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
namespace {

// The marks of levels 1 .. L − 1 (entry i − 1 for i < L) take `shown`.
void markBelow(const std::vector<Ref<GameObject>>& marks, int unlocked, bool shown,
               const Levelbtns& owner, const char* field) {
    for (std::size_t i = 1; i <= marks.size(); ++i) {
        // With unlocked = 3, i = 1 and 2 pass, so entries 0 and 1 are set and the rest keep their
        // state. The cast keeps the comparison signed: a negative count would otherwise turn into
        // a huge unsigned number and mark every entry.
        if (static_cast<long long>(i) >= unlocked) break;
        if (GameObject* go = sceneField(marks[i - 1], owner,
                                        std::string(field) + "[" + std::to_string(i - 1) + "]"))
            go->setActive(shown);
    }
}

} // namespace

void Levelbtns::start() {
    tweenFields(*this, &Tween::scaleFrom, {.x = 0.0f, .y = 0.0f, .easing = "spring", .local = true},
                {{Tittle, "Tittle", 0.2f},
                 {home, "home", 0.6f},
                 {more, "more", 0.6f},
                 {Rateus, "Rateus", 0.6f}});
    // Must come before the two calls below, which read the count; an existing count is left alone.
    if (!Prefs::hasKey(prefkeys::TotalLevelsUnlocked))
        Prefs::setInt(prefkeys::TotalLevelsUnlocked, 1);
    CheckLocks();
    Completedbg();
}

void Levelbtns::CheckLocks() {
    markBelow(Locks, Prefs::getInt(prefkeys::TotalLevelsUnlocked), false, *this, "Locks");
}

void Levelbtns::Completedbg() {
    markBelow(Completedbgs, Prefs::getInt(prefkeys::TotalLevelsUnlocked), true, *this,
              "Completedbgs");
}

// Checks run before any effect, so a rejected press shows no advert and stores nothing. Numbers
// below 1 are logged as a wiring error, while a locked level is ignored silently: with 3 unlocked,
// 3 opens and 4 does nothing.
void Levelbtns::LoadLevel(int lvlnmbr) {
    if (lvlnmbr < 1) {
        Log::error("Levelbtns: a level button passes " + std::to_string(lvlnmbr) +
                   "; levels count from 1.");
        return;
    }
    if (Prefs::getInt(prefkeys::TotalLevelsUnlocked) < lvlnmbr) return;
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelselection");
    // Stored before the next scene is opened, so the choice is already in place when that scene
    // reads it.
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, lvlnmbr);
    Loading::open("TruckSelection");
}

void Levelbtns::Home() {
    Loading::open("Menu");
}

void Levelbtns::Rateusbtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->Rate();
    Log::info("Rate us");
}

void Levelbtns::MoreBtn() {
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More....");
}

const HandlerTable& Levelbtns::handlers() const {
    // Built on the first call and shared by every instance, which works because the entries are
    // member pointers bound to no object. The strings are lookup keys, so renaming a method must
    // leave its string as it is.
    static const HandlerTable table{
        {"CheckLocks", &Levelbtns::CheckLocks}, {"Completedbg", &Levelbtns::Completedbg},
        {"LoadLevel", &Levelbtns::LoadLevel},   {"Home", &Levelbtns::Home},
        {"Rateusbtn", &Levelbtns::Rateusbtn},   {"MoreBtn", &Levelbtns::MoreBtn}};
    return table;
}

} // namespace mh
