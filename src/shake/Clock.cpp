/*
 * Passes pause and continue on to a target when the Paused flag changes; the flag flips even with
 * no target set.
 */
#include "shake/Clock.h"

namespace mh {

void Clock::Pause() {
    if (Paused) return;
    if (clockTarget) clockTarget->Pause();
    Paused = true;
}

void Clock::Continue() {
    if (!Paused) return;
    if (clockTarget) clockTarget->Continue();
    Paused = false;
}

const HandlerTable& Clock::handlers() const {
    static const HandlerTable table{{"Pause", &Clock::Pause}, {"Continue", &Clock::Continue}};
    return table;
}

} // namespace mh
