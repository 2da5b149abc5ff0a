#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Something a Clock can pause and continue. The base does nothing.
class ClockTarget : public Behaviour {
public:
    virtual void Pause() {}
    virtual void Continue() {}
};

} // namespace mh
