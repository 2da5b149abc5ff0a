/*
 * Rebuilds the goals ahead on each update, from the minimap's marked goals or, failing those, the
 * truck's own goal.
 */
#include "platform/vehicle/MinimapRoute.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Minimap.h"

#include <algorithm>

namespace mh {

void MinimapRoute::update(const Minimap* minimap, const GameObject& truck, std::size_t goalsOpen) {
    goals_.clear();
    if (minimap) {
        bool reached = false; // the next goal found: every later one still waits
        for (const Ref<GameObject>& goal : minimap->marked) {
            const GameObject* g = goal.get();
            if (!g) continue; // passed and taken away
            // Stays set once true: of marks hidden, shown, hidden, the first is dropped and the
            // other two kept.
            reached = reached || g->activeInHierarchy();
            if (reached) goals_.push_back(g);
        }
        if (!goals_.empty()) return;
    }
    if (goalsOpen > 1) return;
    if (const auto* drive = truck.getComponent<DriveGoals>())
        if (const GameObject* g = drive->goal()) goals_.push_back(g);
}

bool MinimapRoute::holds(const GameObject* go) const {
    // Compares addresses only; null is never in the list, so it gives false.
    return std::find(goals_.begin(), goals_.end(), go) != goals_.end();
}

} // namespace mh
