#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// On spawned effects: each hides itself 2.2 s after it appears, spent until the next burst of
/// its template shows it again (see BurstPool).
class ParticleDestroy : public Behaviour {
    MH_COMPONENT(ParticleDestroy)

    static constexpr float kShownSeconds = 2.2f;

    void onEnable() override { shownFor_ = 0.0f; }
    void update() override;

private:
    float shownFor_ = 0.0f;
};

} // namespace mh
