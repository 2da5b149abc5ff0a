/*
 * Adds up frame time since the effect was enabled and hides it at kShownSeconds.
 */
#include "play/ParticleDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace mh {

void ParticleDestroy::update() {
    shownFor_ += Time::deltaTime();
    // The margin absorbs rounding in the summed frame times, which could otherwise cost an extra
    // frame.
    if (shownFor_ >= kShownSeconds - 1e-4f) gameObject().setActive(false);
}

} // namespace mh
