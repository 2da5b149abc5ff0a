#pragma once

#include "platform/core/Behaviour.h"

#include <array>
#include <cstdint>

namespace mh {

/// Mud, dust and water thrown up by a truck's wheels: each wheel on the ground that slips
/// (spins, locks or slides) throws bits of what it stands on into the ParticleCloud on the same
/// object, and any wheel going fast through water throws spray.
class WheelSpray : public Behaviour {
    MH_COMPONENT(WheelSpray)

    float slipThreshold = 1.5f; // m/s of tyre slip before anything flies
    float ratePerSlip = 14.0f;  // bits per second per m/s of slip past the threshold
    float maxRate = 90.0f;      // bits per second per wheel
    float splashSpeed = 2.0f;   // m/s through water before it sprays

    void update() override;

private:
    std::array<float, 4> owed_{}; // bits per wheel not yet thrown
    std::uint32_t dice_ = 12345u; // a stream of its own, so spray never moves the game's dice
    float unit();
};

} // namespace mh
