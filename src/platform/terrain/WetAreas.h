#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace mh {

class TerrainMap;

/// Where a map's water can show: rectangles of whole cells over every sample below the water
/// level and its neighbours, which the filtered shore reaches. A sheet drawn over these alone
/// leaves the driver no dry ground to test against it.
struct WetAreas {
    struct Rectangle {
        glm::vec2 min, max; // world x, z
    };
    /// Samples along a cell's side.
    static constexpr int kCellSamples = 16;

    /// Row by row along z, each a run of wet cells along x; none for a map without water.
    static std::vector<Rectangle> of(const TerrainMap& map);
};

} // namespace mh
