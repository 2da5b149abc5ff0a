#pragma once

#include "platform/terrain/TerrainMap.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace mh {

/// Where wheels have worn the ground of one run: a darkness per square metre of the map,
/// 0 untouched to 255 driven hard. Live state beside the map, which stays as loaded.
class TerrainWear {
public:
    static constexpr int kMaxSide = 2048; // texels; larger maps get coarser wear

    explicit TerrainWear(const TerrainMap& map);

    /// Darkens the ground around a world x, z by `amount` (0..1), fading over about a metre.
    void press(glm::vec2 at, float amount);
    /// The rows changed since the last call (first, last), or nothing.
    std::optional<std::pair<int, int>> takeChangedRows();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& texels() const { return texels_; }

private:
    glm::vec2 origin_, perTexel_;
    int width_, height_;
    std::vector<std::uint8_t> texels_;
    int changedFirst_ = -1, changedLast_ = -1;
};

} // namespace mh
