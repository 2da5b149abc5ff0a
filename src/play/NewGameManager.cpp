/*
 * Sets up a career level in awake from two stored numbers, the level and the vehicle. The level
 * picks a table row whose zero-based indices choose the help, the content and, for some levels, a
 * start point; the vehicle picks the truck. Lookups go through play::element, so a bad index logs
 * an error and skips only its own step. Helpbtn closes the general help.
 */
#include "play/NewGameManager.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

#include <array>

namespace mh {
namespace {

constexpr int kNone = -1;

// Levels 1 to 25: help and content follow the level; the start points do not.
constexpr std::array<NewGameManager::LevelRow, 25> kLevels{{
    {0, 0, kNone},   {1, 1, kNone}, {2, 2, kNone}, {3, 3, kNone}, {4, 4, kNone},
    {5, 5, kNone},   {6, 6, kNone}, {7, 7, kNone}, {8, 8, 0},     {9, 9, kNone},
    {10, 10, 1},     {11, 11, 1},   {12, 12, 2},   {13, 13, 3},   {14, 14, 4},
    {15, 15, 5},     {16, 16, 6},   {17, 17, 7},   {18, 18, 0},   {19, 19, 8},
    {20, 20, kNone}, {21, 21, 9},   {22, 22, 10},  {23, 23, 11},  {24, 24, 12},
}};

} // namespace

// Level 9 reads element 8, {8, 8, 0}: help 8, content 8 and start point 0. Levels 0 and 26 have no
// row, and awake then shows the truck without level help or content.
std::optional<NewGameManager::LevelRow> NewGameManager::rowFor(int level) {
    if (level < 1 || level > int(kLevels.size())) return std::nullopt;
    return kLevels[std::size_t(level - 1)];
}

void NewGameManager::awake() {
    play::setShown(MainHelp, true);
    // The level-complete screen pays "Levelcoins": only what this level collects may count.
    Prefs::setInt(prefkeys::Levelcoins, 0);
    const int level = Prefs::getInt(prefkeys::CarrerModeCurrentLevel);
    const int vehicle = Prefs::getInt(prefkeys::CurrentVehicle);
    // Looked up before the row is handled, because a start point can be applied only to a truck
    // that exists.
    GameObject* truck = play::element(Vehicles, vehicle, "NewGameManager", "Vehicles");
    if (auto row = rowFor(level)) {
        play::setShown(play::element(helps, row->help, "NewGameManager", "helps"), true);
        play::setShown(play::element(levels, row->level, "NewGameManager", "levels"), true);
        // kNone is tested first, since element would log -1 as a bad index. Without a start point
        // the truck keeps the position the scene gave it.
        if (row->spawnpoint != kNone && truck)
            if (GameObject* point =
                    play::element(spawnpoints, row->spawnpoint, "NewGameManager", "spawnpoints"))
                play::placeAt(*truck, *point);
    }
    if (!truck) return;
    Log::info(truck->name());
    // Shown after placeAt has moved it, so it comes up at its start point.
    truck->setActive(true);
}

void NewGameManager::Helpbtn() {
    play::setShown(MainHelp, false);
}

const HandlerTable& NewGameManager::handlers() const {
    static const HandlerTable table{{"Helpbtn", &NewGameManager::Helpbtn}};
    return table;
}

} // namespace mh
