/*
 * Turns a target's tag into its place in a chain of ten, and uses that place to swap the hit
 * target for the next one.
 */
#include "play/TargetChain.h"

#include "platform/core/Engine.h"
#include "platform/vehicle/Minimap.h"
#include "play/LevelTargets.h"
#include "play/PlayHelpers.h"

#include <string>

namespace mh::play {

int targetChainIndex(std::string_view tag, std::string_view firstTag) {
    if (tag == firstTag) return 0;
    for (int n = 2; n <= 10; ++n)
        if (tag == "Target" + std::to_string(n)) return n - 1;
    return -1;
}

void clearHitTarget(GameObject& target, int index) {
    Engine& engine = Engine::current();
    engine.destroy(target);
    if (GameObject* icon = findLiving(Minimap::kIconName)) engine.destroy(*icon);
    // The index counts from 0, so the next target's number is index + 2: hitting "Target3" gives
    // index 2 and shows target 4.
    if (LevelTargets* chain = LevelTargets::instance.get())
        setShown(chain->target(index + 2), true);
}

} // namespace mh::play
