#pragma once

#include "platform/physics/Surface.h"

#include <glm/vec3.hpp>
#include <optional>

namespace mh {

class RigidBody;

/// Where a wheel's ray meets the ground, and what the ground is there.
struct WheelHit {
    glm::vec3 point;
    glm::vec3 normal;
    float distance; // m from the ray's origin
    SurfaceSample surface;
};

/// The first solid surface along a wheel's ray, leaving out the wheel's own body and every
/// trigger volume. The world is read as the last physics step left it: no sync, since a truck
/// casts four rays every step.
std::optional<WheelHit> castWheel(const RigidBody& self, glm::vec3 origin, glm::vec3 direction,
                                  float length);

} // namespace mh
