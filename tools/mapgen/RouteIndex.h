#pragma once

#include "MapPlan.h"

#include <utility>
#include <vector>

namespace mapgen {

/// A coarse grid of route segments so the distance to the nearest track is quick to find.
class RouteIndex {
public:
    RouteIndex(const std::vector<Route>& routes, glm::vec2 origin, glm::vec2 size, float reach);
    /// Metres from p to the nearest route, or `far` when none is nearer.
    float distance(glm::vec2 p, float far) const;

private:
    int cellX(float x) const;
    int cellZ(float z) const;
    glm::vec2 origin_;
    float cell_;
    int nx_, nz_;
    std::vector<std::vector<int>> cells_;
    std::vector<std::pair<glm::vec2, glm::vec2>> segments_;
};

} // namespace mapgen
