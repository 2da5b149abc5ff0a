/*
 * Turns the stored mode number into a scene and passes it to Loading::open, which notes the target
 * and shows the loader scene first.
 */
#include "state/ModeNavigation.h"

#include "platform/store/Prefs.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

namespace mh {

void openSceneForMode(const std::string& careerScene, const std::string& raceScene) {
    switch (Prefs::getInt(prefkeys::Selecttheme)) {
    case 1:
        Loading::open(careerScene);
        break;
    case 2:
        Loading::open(raceScene);
        break;
    default:
        break;
    }
}

} // namespace mh
