/*
 * Turns the height samples into rectangles that cover the water. The map is cut into square cells,
 * each row of cells is scanned along x, and neighbouring wet cells are merged into one rectangle,
 * which keeps the list short. Runs are not merged across rows.
 */
#include "platform/terrain/WetAreas.h"

#include "platform/terrain/TerrainMap.h"

#include <algorithm>

namespace mh {

std::vector<WetAreas::Rectangle> WetAreas::of(const TerrainMap& map) {
    std::vector<Rectangle> out;
    const auto& level = map.settings().waterLevel;
    if (!level) return out;
    // Samples bound intervals, so there is one interval fewer than samples, and the division
    // rounds up: 257 samples give 16 cells, 258 give 17, the last one partial.
    const int cellsX = (map.samplesX() - 1 + kCellSamples - 1) / kCellSamples;
    const int cellsZ = (map.samplesZ() - 1 + kCellSamples - 1) / kCellSamples;
    // A cell is wet when a sample it spans, or one beside its edge, lies under the water.
    auto wet = [&](int cx, int cz) {
        // Cell 1 spans samples 16 to 32 and so tests 15 to 33.
        const int x0 = cx * kCellSamples - 1, x1 = (cx + 1) * kCellSamples + 1;
        const int z0 = cz * kCellSamples - 1, z1 = (cz + 1) * kCellSamples + 1;
        for (int z = std::max(z0, 0); z <= std::min(z1, map.samplesZ() - 1); ++z)
            for (int x = std::max(x0, 0); x <= std::min(x1, map.samplesX() - 1); ++x)
                if (map.heights()[std::size_t(z) * std::size_t(map.samplesX()) + std::size_t(x)] <
                    *level)
                    return true;
        return false;
    };
    const glm::vec2 origin = map.settings().origin;
    // A cell's corner, the map's last cells ending at its far edge.
    auto corner = [&](int cx, int cz) {
        const glm::vec2 samples(std::min(cx * kCellSamples, map.samplesX() - 1),
                                std::min(cz * kCellSamples, map.samplesZ() - 1));
        return origin + samples * map.spacing();
    };
    for (int cz = 0; cz < cellsZ; ++cz)
        for (int cx = 0; cx < cellsX;) {
            if (!wet(cx, cz)) {
                ++cx;
                continue;
            }
            const int first = cx;
            // Stops one past the run, which makes cx the column of its far corner.
            while (cx < cellsX && wet(cx, cz))
                ++cx;
            out.push_back({corner(first, cz), corner(cx, cz + 1)});
        }
    return out;
}

} // namespace mh
