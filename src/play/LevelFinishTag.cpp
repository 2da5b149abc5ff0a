#include "play/LevelFinishTag.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <cstdint>

namespace mh {

void LevelFinishTag::start() {
    if (!Prefs::hasKey(prefkeys::TotalLevelsUnlocked))
        Prefs::setInt(prefkeys::TotalLevelsUnlocked, 1);
}

void LevelFinishTag::onGoalReached(GameObject& truck, GameObject& /*goal*/) {
    // The player's own truck finishes, by whichever part drove in first; an opponent does not.
    if (!truck.compareTag("Vehicle") || !gameObject().compareTag("Finish")) return;
    const int current = Prefs::getInt(prefkeys::CurrentLevel);
    const int unlocked = Prefs::getInt(prefkeys::TotalLevelsUnlocked);
    Log::info("-------current level=" + std::to_string(current));
    Log::info("-------Unlocked Levels=" + std::to_string(unlocked));
    // A stored value at the top of the range must not overflow.
    if (current >= unlocked && current < INT32_MAX)
        Prefs::setInt(prefkeys::TotalLevelsUnlocked, current + 1);
    Log::info("-------Unlocked Levels=" +
              std::to_string(Prefs::getInt(prefkeys::TotalLevelsUnlocked)));
    Engine::current().loadScene("Win");
}

} // namespace mh
