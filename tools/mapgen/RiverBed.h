#pragma once

#include "MapPlan.h"

#include <vector>

namespace mapgen {

/// A river along a line of points, its water at the map's level 0: deep in the wild, a shallow
/// ford wherever a track crosses, and banks that rise from its edge until they meet the land.
struct RiverBed {
    std::vector<glm::vec2> line;
    float halfWidth = 12.0f; // metres from the middle to the foot of the banks
    float depth = 2.5f;      // below the water, off the tracks
    float fordDepth = 0.3f;  // below the water, on a track: trucks wade it
    float bank = 0.45f;      // grade of the banks off the tracks
    float fordBank = 0.1f;   // grade of a track's way down into the ford and out

    /// The ground at p no higher than the river lets it be; `off` is 0 on a track, 1 in the wild.
    float carve(glm::vec2 p, float off, float height) const;
};

} // namespace mapgen
