/*
 * Turns wheel movement into presses on the shown terrain's wear. Start finds the wheels and notes
 * where they are; update measures each one's travel from its last noted place.
 */
#include "platform/terrain/WheelTracks.h"

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainWear.h"

#include <glm/geometric.hpp>

namespace mh {

void WheelTracks::start() {
    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        wheels_[i] = gameObject().findChild(names[i]);
        // Without this the first distance would be measured from the world origin.
        if (wheels_[i]) last_[i] = wheels_[i]->transform().position();
    }
}

void WheelTracks::update() {
    Terrain* terrain = Terrain::shown.get();
    TerrainWear* wear = terrain ? terrain->wear() : nullptr;
    if (!wear) return;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (!wheels_[i]) continue;
        const glm::vec3 p = wheels_[i]->transform().position();
        // One press per half metre rolled, so a standing truck leaves no pool of dark.
        if (glm::distance(p, last_[i]) < 0.5f) continue;
        // Noted even when the wheel is off the ground, so distance flown is not pressed on
        // landing.
        last_[i] = p;
        if (p.y - terrain->map->height(p.x, p.z) < reach) wear->press({p.x, p.z}, strength);
    }
}

} // namespace mh
