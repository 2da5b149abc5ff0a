#include "play/Spawnerpoints.h"

#include "platform/store/Prefs.h"
#include "play/PlayHelpers.h"

namespace mh {

void Spawnerpoints::awake() {
    for (auto& car : PlayerCars)
        play::setShown(car, false);
    for (auto& level : Levels)
        play::setShown(level, false);
    Prefs::setInt("Levelcoins", 0); // the level-complete screen pays only this level's coins
}

void Spawnerpoints::start() {
    const long long index = static_cast<long long>(Prefs::getInt("CarrerModeCurrentLevel")) - 1;
    play::setShown(play::element(Levels, index, "Spawnerpoints", "Levels"), true);
    GameObject* car =
        play::element(PlayerCars, Prefs::getInt("CurrentVehicle"), "Spawnerpoints", "PlayerCars");
    if (!car) return;
    car->setActive(true);
    if (GameObject* point = play::element(spawnPoints, index, "Spawnerpoints", "spawnPoints"))
        play::placeAt(*car, *point);
}

} // namespace mh
