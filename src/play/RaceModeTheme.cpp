/*
 * Sets up a race in two steps. awake hides all listed cars and tracks, zeroes the stored coins and
 * shows one random track; start then shows a random opponent and the chosen vehicle and moves both
 * to that track's start points. The track index passes between them in randam, so Levels,
 * Aispawnpoints and spawnPoints must keep the same order.
 */
#include "play/RaceModeTheme.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

void RaceModeTheme::awake() {
    for (auto& car : PlayerCars)
        play::setShown(car, false);
    for (auto& car : Aicars)
        play::setShown(car, false);
    for (auto& track : Levels)
        play::setShown(track, false);
    Prefs::setInt(prefkeys::Levelcoins, 0); // a race pays only what it collects
    // Drawn once and reused in start: 4 means track 4 and start point 4 in both lists. A second
    // draw could put the cars on a hidden track.
    randam = Random::range(0, 9);
    play::setShown(play::element(Levels, randam, "RaceModeTheme", "Levels"), true);
}

void RaceModeTheme::start() {
    Newrandam = Random::range(0, 3);
    if (GameObject* ai = play::element(Aicars, Newrandam, "RaceModeTheme", "Aicars")) {
        ai->setActive(true);
        if (GameObject* point =
                play::element(Aispawnpoints, randam, "RaceModeTheme", "Aispawnpoints"))
            play::placeAt(*ai, *point);
    }
    // Does not depend on the opponent above: if either car is missing, the other is still set up.
    if (GameObject* car = play::element(PlayerCars, Prefs::getInt(prefkeys::CurrentVehicle),
                                        "RaceModeTheme", "PlayerCars")) {
        car->setActive(true);
        if (GameObject* point = play::element(spawnPoints, randam, "RaceModeTheme", "spawnPoints"))
            play::placeAt(*car, *point);
    }
    Log::info("Random" + std::to_string(randam));
}

} // namespace mh
