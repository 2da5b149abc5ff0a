#pragma once

#include "platform/terrain/TerrainMap.h"

#include <cstdint>
#include <vector>

namespace mh {

/// The map seen from straight above, drawn once from its heights, materials and water: the
/// minimap's picture. The tracks the map's routes wore take the ground beside them, so no
/// level's track shows. Row 0 lies along the map's first z; the picture keeps the map's aspect.
struct MapPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // straight alpha, all opaque

    static MapPicture draw(const TerrainMap& map, int longSide = 512);
};

} // namespace mh
