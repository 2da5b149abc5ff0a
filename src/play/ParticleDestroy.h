#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On spawned effects: each removes itself 2.2 s after it appears.
class ParticleDestroy : public Behaviour {
    MH_COMPONENT(ParticleDestroy)

    void start() override;
};

} // namespace mh
