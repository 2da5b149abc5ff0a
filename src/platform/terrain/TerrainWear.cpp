/*
 * Keeps wear as one byte per texel over the map's area. A press adds to the texels around a point
 * and widens a span of touched rows, which takeChangedRows hands over and empties, so each change
 * is reported once.
 */
#include "platform/terrain/TerrainWear.h"

#include <algorithm>
#include <cmath>

namespace mh {

TerrainWear::TerrainWear(const TerrainMap& map)
    : origin_(map.settings().origin),
      width_(std::clamp(int(std::ceil(map.settings().size.x)), 1, kMaxSide)),
      height_(std::clamp(int(std::ceil(map.settings().size.y)), 1, kMaxSide)),
      texels_(std::size_t(width_) * std::size_t(height_), 0) {
    // Uses the clamped sides: a 3000-unit side gets 2048 texels of about 1.46 units.
    perTexel_ = map.settings().size / glm::vec2(float(width_), float(height_));
}

void TerrainWear::press(glm::vec2 at, float amount) {
    // The half shift makes whole numbers fall on texel centres.
    const glm::vec2 g = (at - origin_) / perTexel_ - 0.5f;
    const int x0 = int(std::floor(g.x)), z0 = int(std::floor(g.y));
    for (int z = z0; z <= z0 + 1; ++z)
        for (int x = x0; x <= x0 + 1; ++x) {
            if (x < 0 || z < 0 || x >= width_ || z >= height_) continue;
            // Shared between the four texels around the point, as a bilinear stamp.
            const float w = (1.0f - std::abs(g.x - float(x))) * (1.0f - std::abs(g.y - float(z)));
            std::uint8_t& t = texels_[std::size_t(z) * std::size_t(width_) + std::size_t(x)];
            // Capped before the cast, which would otherwise overflow a byte. Fractions are
            // dropped: 0.12 at full weight adds 30, not 30.6.
            t = std::uint8_t(std::min(255.0f, float(t) + 255.0f * amount * w));
            changedFirst_ = changedFirst_ < 0 ? z : std::min(changedFirst_, z);
            changedLast_ = std::max(changedLast_, z);
        }
}

std::optional<std::pair<int, int>> TerrainWear::takeChangedRows() {
    if (changedFirst_ < 0) return std::nullopt;
    std::pair<int, int> rows{changedFirst_, changedLast_};
    changedFirst_ = changedLast_ = -1;
    return rows;
}

} // namespace mh
