/*
 * Hides targets 2 to 10 on start and hands them out by number.
 */
#include "play/LevelTargets.h"

#include "play/PlayHelpers.h"

namespace mh {

Ref<LevelTargets> LevelTargets::instance;

GameObject* LevelTargets::target(int n) const {
    const Ref<GameObject>* chain[] = {&Target2, &Target3, &Target4, &Target5, &Target6,
                                      &Target7, &Target8, &Target9, &Target10};
    // The array begins at Target2, so n = 5 reads element 3, which is Target5.
    return n >= 2 && n <= 10 ? chain[n - 2]->get() : nullptr;
}

void LevelTargets::start() {
    for (int n = 2; n <= 10; ++n)
        play::setShown(target(n), false);
    instance = this;
}

} // namespace mh
