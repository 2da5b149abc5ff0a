#pragma once

#include "platform/render/MeshShape.h"
#include "platform/ui/Color.h"

#include <glm/vec3.hpp>

namespace mh {

class GameObject;

/// Gives `go` a solid to draw: `kind` of `size`, in `color`, centred at `offset`.
MeshShape& shape(GameObject& go, MeshShape::Kind kind, glm::vec3 size, Color color,
                 glm::vec3 offset = {});

/// The paint of truck `index` (0 to 4, the shop's order), the same in every scene that shows it.
Color truckPaint(int index);

} // namespace mh
