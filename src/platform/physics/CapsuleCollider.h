#pragma once

#include "platform/physics/Collider.h"

namespace mh {

/// A capsule along one of the object's axes; `height` includes both caps.
class CapsuleCollider : public Collider {
    MH_COMPONENT(CapsuleCollider)

    enum class Axis { X, Y, Z };
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

} // namespace mh
