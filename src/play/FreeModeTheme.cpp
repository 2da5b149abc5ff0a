/*
 * Hides every player car and zeroes the stored coins in awake, then in start shows the car at the
 * stored CurrentVehicle index and moves it to a random start point.
 */
#include "play/FreeModeTheme.h"

#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

void FreeModeTheme::awake() {
    for (auto& car : PlayerCars)
        play::setShown(car, false);
    Prefs::setInt(prefkeys::Levelcoins, 0); // nothing collected here may be paid out later
}

void FreeModeTheme::start() {
    randam = Random::range(0, 9);
    GameObject* car = play::element(PlayerCars, Prefs::getInt(prefkeys::CurrentVehicle),
                                    "FreeModeTheme", "PlayerCars");
    // A bad index or an empty slot leaves the player without a shown car.
    if (!car) return;
    car->setActive(true);
    if (GameObject* point = play::element(spawnPoints, randam, "FreeModeTheme", "spawnPoints"))
        play::placeAt(*car, *point);
}

} // namespace mh
