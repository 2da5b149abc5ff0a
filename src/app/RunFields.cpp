/*
 * Overwrites static members of five classes with their starting values.
 */
#include "app/RunFields.h"

#include "play/LevelTargetmanager.h"
#include "play/TimeManager.h"
#include "play/playerHealthbar.h"
#include "results/LevelFinish.h"
#include "state/Loading.h"

namespace mh {

// Statics belong to no object and so outlive a run; another per-run static in these classes needs
// its own line here.
void resetRunFields() {
    Loading::levelName = "Loading";
    LevelFinish::CountforPopUp = 0;
    LevelTargetmanager::TargetsFinished = 0;
    TimeManager::guiTime = 0.0f;
    TimeManager::restSeconds = 0.0f;
    TimeManager::roundedRestSeconds = 0;
    TimeManager::text.clear();
    playerHealthbar::Health = 100.0f;
}

} // namespace mh
