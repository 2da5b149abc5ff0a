#pragma once

#include "platform/terrain/TerrainMap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mh {

/// Reads a map folder: map.json (the descriptor), height.png (16-bit grey, 0..65535 spanning
/// the height scale) and material.png (RGBA weights of dirt, grass, mud and rock).
class MapLoader {
public:
    static constexpr int kMaxSamples = 4097; // per side, for either image

    /// The map in `folder`. Loading never fails the scene: a folder that is missing or empty
    /// gives flat ground; a broken file gives one error line naming it and what is wrong, and
    /// flat ground (keeping the descriptor's light and air when only an image is at fault).
    static std::shared_ptr<const TerrainMap> load(const std::filesystem::path& folder);
};

} // namespace mh
