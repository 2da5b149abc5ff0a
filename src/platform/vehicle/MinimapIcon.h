#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/vec2.hpp>

namespace mh {

/// One mark on the minimap, following its target.
class MinimapIcon : public Component {
    MH_COMPONENT(MinimapIcon)

    Ref<GameObject> target;
    /// Where the target lies on the map, -1..1 on both axes (x east, y north), centred on the
    /// truck.
    glm::vec2 mapPosition{0.0f};
    bool inRange = false;
};

} // namespace mh
