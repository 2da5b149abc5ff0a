#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace mh {

/// Plays a named animation while enabled; the game only switches it on and off.
class Animator : public Behaviour {
    MH_COMPONENT(Animator)

    std::string animation;
};

} // namespace mh
