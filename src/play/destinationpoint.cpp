/*
 * Counts a hit target in the shared TargetsFinished total within the same call, then clears it,
 * which also shows the next one.
 */
#include "play/destinationpoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "play/LevelTargetmanager.h"
#include "play/TargetChain.h"

namespace mh {

void destinationpoint::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    // "Target1" gives 0 and "Target3" gives 2; a bare "Target" gives -1 and is neither counted nor
    // cleared.
    const int index = play::targetChainIndex(other.tag(), "Target1");
    if (index < 0) return;
    if (index == 0) Log::info("Targethitt..." + other.tag());
    LevelTargetmanager::TargetsFinished += 1;
    play::clearHitTarget(other, index);
}

void destinationpoint::CalltoTarget() {
    LevelTargetmanager::TargetsFinished += 1;
}

const HandlerTable& destinationpoint::handlers() const {
    static const HandlerTable table{{"CalltoTarget", &destinationpoint::CalltoTarget}};
    return table;
}

} // namespace mh
