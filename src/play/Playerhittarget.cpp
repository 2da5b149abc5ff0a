/*
 * Clears a hit target at once, but adds it to the shared TargetsFinished total 0.1 s later,
 * through a call by name.
 */
#include "play/Playerhittarget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "play/LevelTargetmanager.h"
#include "play/TargetChain.h"

namespace mh {

void Playerhittarget::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    // "Target" gives 0 and "Target3" gives 2; "Target1" gives -1 and is ignored.
    const int index = play::targetChainIndex(other.tag(), "Target");
    if (index < 0) return;
    if (index == 0) Log::info("Targethitt..." + other.tag());
    play::clearHitTarget(other, index);
    invoke("CalltoTarget", 0.1f);
}

void Playerhittarget::CalltoTarget() {
    LevelTargetmanager::TargetsFinished += 1;
}

const HandlerTable& Playerhittarget::handlers() const {
    // The key must match the name given to invoke.
    static const HandlerTable table{{"CalltoTarget", &Playerhittarget::CalltoTarget}};
    return table;
}

} // namespace mh
