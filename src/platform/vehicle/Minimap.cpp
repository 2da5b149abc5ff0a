/*
 * Creates the map icons once at start, then after each frame's updates places them relative to the
 * truck.
 */
#include "platform/vehicle/Minimap.h"

#include "platform/core/Engine.h"
#include "platform/vehicle/MinimapIcon.h"

#include <cmath>

namespace mh {

void Minimap::start() {
    for (auto& target : marked)
        if (target) gameObject().addChild(kIconName).addComponent<MinimapIcon>().target = target;
}

void Minimap::lateUpdate() {
    GameObject* truck = Engine::current().findWithTag("Vehicle");
    // Without a truck, icons keep their last positions; range is a divisor below, so it must be
    // positive.
    if (!truck || range <= 0) return;
    const glm::vec3 centre = truck->transform().position();
    for (auto& child : gameObject().children()) {
        auto* icon = child->getComponent<MinimapIcon>();
        if (!icon || !icon->target) continue;
        glm::vec3 d = icon->target->transform().position() - centre;
        // At range 240, a target 120 m along x and 60 m along z lands at (0.5, 0.25); height is
        // ignored.
        icon->mapPosition = glm::vec2(d.x, d.z) / range;
        icon->inRange = std::abs(icon->mapPosition.x) <= 1 && std::abs(icon->mapPosition.y) <= 1;
    }
}

} // namespace mh
