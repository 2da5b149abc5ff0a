/*
 * Adds a radius to the collider base, 0.5 until set.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace mh {

class SphereCollider : public Collider {
    MH_COMPONENT(SphereCollider)

    float radius = 0.5f;
};

} // namespace mh
