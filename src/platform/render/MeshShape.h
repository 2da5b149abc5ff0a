#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <glm/vec3.hpp>

namespace mh {

/// What the renderer draws for a shown object: a simple solid, sized in the object's own frame
/// (then scaled by its transform) and centred on its position plus `offset`.
class MeshShape : public Component {
    MH_COMPONENT(MeshShape)

    /// Box: ±size/2. Sphere, cylinder and cone: diameter size.x/size.z, height size.y, along y;
    /// the cone's base is at the bottom.
    enum class Kind { Box, Sphere, Cylinder, Cone };

    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
};

} // namespace mh
