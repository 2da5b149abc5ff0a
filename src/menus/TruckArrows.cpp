/*
 * Moves the truck row one stop per arrow press and picks the lock marker for the stop it heads
 * for. The row's own x position is the state: slide() looks the current slot up from it instead of
 * keeping a counter.
 */
#include "menus/TruckArrows.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/PrefKeys.h"

namespace mh {

void TruckArrows::start() {
    showMarker(0);
}

void TruckArrows::showMarker(int slot) {
    const Ref<GameObject>* markers[4] = {&Lock2, &Lock3, &Lock4, &Lock5};
    const char* names[4] = {"Lock2", "Lock3", "Lock4", "Lock5"};
    for (int k = 1; k <= 4; ++k)
        if (GameObject* go = sceneField(*markers[k - 1], *this, names[k - 1]))
            go->setActive(k == slot);
}

void TruckArrows::slide(int step) {
    GameObject* row = Engine::current().find("Trucks");
    if (!row) {
        Log::error("TruckArrows: the scene has no shown object named \"Trucks\".");
        return;
    }
    const float x = row->transform().localPosition().x;
    int from = -1;
    for (int k = 0; k < 5; ++k)
        if (x == kStops[k]) from = k; // exact: a row between stops is still sliding
    const int to = from + step;
    // from needs its own test: between stops it is -1, and a step of +1 would give 0, which looks
    // like a valid slot.
    if (from < 0 || to < 0 || to > 4) return;
    Tween::moveTo(*row, {.x = kStops[to], .time = 0.5f, .easing = "spring", .local = true});
    // Slot k brings truck k + 1 into view, which the career opens at 3k + 1 levels.
    const int unlocked = Prefs::getInt(prefkeys::TotalLevelsUnlocked);
    // Going right from slot 1 gives to = 2: the row heads for -53, and Lock3 shows while fewer
    // than 7 levels are unlocked.
    showMarker(to > 0 && unlocked < 3 * to + 1 ? to : 0);
}

void TruckArrows::RightArrow() {
    slide(+1);
}

void TruckArrows::LeftArrow() {
    slide(-1);
}

const HandlerTable& TruckArrows::handlers() const {
    static const HandlerTable table{{"RightArrow", &TruckArrows::RightArrow},
                                    {"LeftArrow", &TruckArrows::LeftArrow}};
    return table;
}

} // namespace mh
