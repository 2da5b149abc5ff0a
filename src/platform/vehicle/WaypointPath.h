#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// A line of world points for traffic cars to drive along, in order.
class WaypointPath : public Component {
    MH_COMPONENT(WaypointPath)

    std::vector<glm::vec3> points;
};

} // namespace mh
