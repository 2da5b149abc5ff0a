#pragma once

#include "platform/physics/Collider.h"

namespace mh {

/// A box of `size` (full edge lengths), centred on the object's origin plus `center`.
class BoxCollider : public Collider {
    MH_COMPONENT(BoxCollider)

    glm::vec3 size{1.0f};
};

} // namespace mh
