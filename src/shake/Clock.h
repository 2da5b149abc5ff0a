#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shake/ClockTarget.h"

namespace mh {

/// Pauses and continues its target once per change: repeated Pause() calls reach it once.
class Clock : public Behaviour {
    MH_COMPONENT(Clock)

    bool Paused = false;
    Ref<ClockTarget> clockTarget;

    void SetClockTarget(ClockTarget* target) { clockTarget = target; }
    void Pause();
    void Continue();

    const HandlerTable& handlers() const override;
};

} // namespace mh
