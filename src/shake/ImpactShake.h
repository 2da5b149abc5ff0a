#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/ImpactSensor.h"

#include <string>

namespace mh {

/// Shakes the camera when the player's truck (the shown object tagged "Vehicle") takes a knock:
/// a bump, a hard landing or a crash starts the preset of that name, as strong as the knock and
/// the player's shake strength make it. It picks up the truck whenever one is shown.
class ImpactShake : public Behaviour {
    MH_COMPONENT(ImpactShake)

    std::string bumpPreset = "Bump";
    std::string landingPreset = "Landing";
    std::string crashPreset = "Crash";
    /// The velocity change, m/s, that shakes at a preset's full strength.
    float fullStrengthChange = 8.0f;

    void update() override;
    /// Starts the shake for one impact.
    void shakeFor(const Impact& impact);

private:
    Ref<ImpactSensor> sensor_;
    int seenImpacts_ = 0;
};

} // namespace mh
