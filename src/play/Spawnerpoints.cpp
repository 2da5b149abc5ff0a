/*
 * Prepares a career level in two steps. Waking hides the listed tracks and trucks and zeroes the
 * level's coins; starting then shows the one track and truck picked by the stored numbers and puts
 * the truck at that level's start point.
 */
#include "play/Spawnerpoints.h"

#include "platform/store/Prefs.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

void Spawnerpoints::awake() {
    for (auto& car : PlayerCars)
        play::setShown(car, false);
    for (auto& level : Levels)
        play::setShown(level, false);
    Prefs::setInt(prefkeys::Levelcoins,
                  0); // the level-complete screen pays only this level's coins
}

void Spawnerpoints::start() {
    // Levels count from 1 and elements from 0, so stored level 3 uses element 2.
    const long long index =
        static_cast<long long>(Prefs::getInt(prefkeys::CarrerModeCurrentLevel)) - 1;
    play::setShown(play::element(Levels, index, "Spawnerpoints", "Levels"), true);
    GameObject* car = play::element(PlayerCars, Prefs::getInt(prefkeys::CurrentVehicle),
                                    "Spawnerpoints", "PlayerCars");
    if (!car) return;
    car->setActive(true);
    if (GameObject* point = play::element(spawnPoints, index, "Spawnerpoints", "spawnPoints"))
        play::placeAt(*car, *point);
}

} // namespace mh
