#include "play/LevelFinishTag.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

#include <cstdint>

namespace mh {

void LevelFinishTag::start() {
    if (!Prefs::hasKey("TotalLevelsUnlocked")) Prefs::setInt("TotalLevelsUnlocked", 1);
}

void LevelFinishTag::onTriggerEnter(GameObject& other) {
    if (!other.compareTag("Player") || !gameObject().compareTag("Finish")) return;
    const int current = Prefs::getInt("CurrentLevel");
    const int unlocked = Prefs::getInt("TotalLevelsUnlocked");
    Log::info("-------current level=" + std::to_string(current));
    Log::info("-------Unlocked Levels=" + std::to_string(unlocked));
    // A stored value at the top of the range must not overflow.
    if (current >= unlocked && current < INT32_MAX)
        Prefs::setInt("TotalLevelsUnlocked", current + 1);
    Log::info("-------Unlocked Levels=" + std::to_string(Prefs::getInt("TotalLevelsUnlocked")));
    Engine::current().loadScene("Win");
}

} // namespace mh
