/*
 * Shows finished and required targets on a label, rewritten in each onGUI. The required count
 * comes from a table on start; the finished one is static and raised by Playerhittarget.
 */
#include "play/LevelTargetmanager.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <array>

namespace mh {
namespace {

constexpr std::array<int, 15> kTargets{2, 4, 4, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 6, 7};

} // namespace

Ref<LevelTargetmanager> LevelTargetmanager::instance;
int LevelTargetmanager::TargetsFinished = 0;

// Level 1 reads element 0, so level 4 gives 5; levels 0 and 16 fall outside the table and give 0.
int LevelTargetmanager::targetsFor(int level) {
    return level >= 1 && level <= int(kTargets.size()) ? kTargets[std::size_t(level - 1)] : 0;
}

void LevelTargetmanager::start() {
    // Being static, the count outlives this object and would carry over into the next level
    // without this reset.
    TargetsFinished = 0;
    const int level = Prefs::getInt(prefkeys::CarrerModeCurrentLevel);
    Log::info("current level... %d" + std::to_string(level));
    if (int targets = targetsFor(level)) LevelTarget = targets;
}

void LevelTargetmanager::onGUI() {
    if (CounterText)
        CounterText->text = std::to_string(TargetsFinished) + "/" + std::to_string(LevelTarget);
}

} // namespace mh
