#pragma once

#include "platform/vehicle/TyreSettings.h"

#include <glm/vec2.hpp>

namespace mh {

/// What one tyre asks of the ground in one step.
struct TyreContact {
    float load = 0.0f;         // N
    float friction = 1.0f;     // peak friction coefficient here (tyre times surface)
    float slipRatio = 0.0f;    // longitudinal slip
    float slipAngle = 0.0f;    // degrees
    float wantForward = 0.0f;  // N that would end the longitudinal slip within the step
    float wantSideways = 0.0f; // N that would end the sideways slide within the step
};

/// The force the ground gives (x forward, y sideways): each wanted force cut to its slip curve,
/// then both together to the friction circle.
glm::vec2 tyreForce(const TyreSettings& tyre, const TyreContact& c);

} // namespace mh
