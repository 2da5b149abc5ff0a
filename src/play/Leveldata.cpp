/*
 * Publishes the level's instance on start and shows its first checkpoint, if any.
 */
#include "play/Leveldata.h"

#include "play/PlayHelpers.h"

namespace mh {

Ref<Leveldata> Leveldata::instance;

void Leveldata::start() {
    instance = this;
    if (!Checkpoints.empty()) play::setShown(Checkpoints.front(), true);
}

} // namespace mh
