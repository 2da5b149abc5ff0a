/*
 * Answers questions about the ground at a world position from two grids of different resolution
 * laid over one rectangle. Height queries turn x, z into a grid cell and interpolate on one of its
 * two triangles, while material queries blend the four nearest texels and normalise the result.
 * Water depth is derived from height, and sample() joins weights and depth into one surface
 * record. Positions outside the rectangle are clamped to its edge. No query changes the map.
 */
#include "platform/terrain/TerrainMap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mh {

TerrainMap TerrainMap::flat(MapSettings settings) {
    const float h = settings.baseHeight;
    // Two samples a side is the smallest grid that works, since spacing divides by the count less
    // one and height() needs a whole cell. One texel is enough for the materials.
    return TerrainMap(std::move(settings), 2, 2, {h, h, h, h}, 1, 1, {255, 0, 0, 0});
}

// Needs at least two samples along each side and a non-empty height list, as the lowest and
// highest are read straight from it. The initialisers read settings_ and the member counts,
// because the settings argument has been moved from by then.
TerrainMap::TerrainMap(MapSettings settings, int samplesX, int samplesZ, std::vector<float> heights,
                       int materialWidth, int materialHeight, std::vector<std::uint8_t> materials)
    : settings_(std::move(settings)), samplesX_(samplesX), samplesZ_(samplesZ),
      heights_(std::make_shared<const std::vector<float>>(std::move(heights))),
      materialWidth_(materialWidth), materialHeight_(materialHeight),
      materials_(std::move(materials)),
      spacing_(settings_.size.x / float(samplesX_ - 1), settings_.size.y / float(samplesZ_ - 1)) {
    auto [lo, hi] = std::minmax_element(heights_->begin(), heights_->end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
}

float TerrainMap::sampleHeight(int ix, int iz) const {
    ix = std::clamp(ix, 0, samplesX_ - 1);
    iz = std::clamp(iz, 0, samplesZ_ - 1);
    return (*heights_)[std::size_t(iz) * std::size_t(samplesX_) + std::size_t(ix)];
}

glm::vec3 TerrainMap::samplePosition(int ix, int iz) const {
    return {settings_.origin.x + float(ix) * spacing_.x, sampleHeight(ix, iz),
            settings_.origin.y + float(iz) * spacing_.y};
}

glm::vec3 TerrainMap::sampleNormal(int ix, int iz) const {
    // Central difference over two spacings; sampleHeight() clamps the neighbours, so border
    // samples can be asked for too.
    float dx = (sampleHeight(ix + 1, iz) - sampleHeight(ix - 1, iz)) / (2.0f * spacing_.x);
    float dz = (sampleHeight(ix, iz + 1) - sampleHeight(ix, iz - 1)) / (2.0f * spacing_.y);
    return glm::normalize(glm::vec3(-dx, 1.0f, -dz));
}

float TerrainMap::height(float x, float z) const {
    float gx = std::clamp((x - settings_.origin.x) / spacing_.x, 0.0f, float(samplesX_ - 1));
    float gz = std::clamp((z - settings_.origin.y) / spacing_.y, 0.0f, float(samplesZ_ - 1));
    // The far edge belongs to the last cell: with 5 samples, gx = 4 gives ix = 3 and u = 1, so ix
    // + 1 stays in the grid.
    int ix = std::min(int(gx), samplesX_ - 2), iz = std::min(int(gz), samplesZ_ - 2);
    float u = gx - float(ix), v = gz - float(iz);
    float h00 = sampleHeight(ix, iz), h10 = sampleHeight(ix + 1, iz);
    float h01 = sampleHeight(ix, iz + 1), h11 = sampleHeight(ix + 1, iz + 1);
    // Each cell is split along the diagonal from (x + 1, z) to (x, z + 1), as the physics does.
    if (u + v <= 1.0f) return h00 + u * (h10 - h00) + v * (h01 - h00);
    // The far triangle is measured back from h11. On the diagonal, where u + v = 1, both formulas
    // give the same height, so there is no step between them.
    return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

TerrainMap::Weights TerrainMap::weights(float x, float z) const {
    // Texel centres span the rectangle the same way the renderer's texture does.
    float gx = (x - settings_.origin.x) / settings_.size.x * float(materialWidth_) - 0.5f;
    // The half shifts from texel edges to centres: with 4 texels over 6000 m, 750 m in gives 0.5 -
    // 0.5 = 0, the centre of the first.
    float gz = (z - settings_.origin.y) / settings_.size.y * float(materialHeight_) - 0.5f;
    gx = std::clamp(gx, 0.0f, float(materialWidth_ - 1));
    gz = std::clamp(gz, 0.0f, float(materialHeight_ - 1));
    int x0 = int(gx), z0 = int(gz);
    // At the last texel both neighbours are the same one, so the blend leaves it unchanged.
    int x1 = std::min(x0 + 1, materialWidth_ - 1), z1 = std::min(z0 + 1, materialHeight_ - 1);
    float u = gx - float(x0), v = gz - float(z0);
    auto texel = [&](int tx, int tz, int c) {
        return float(
            materials_[(std::size_t(tz) * std::size_t(materialWidth_) + std::size_t(tx)) * 4 +
                       std::size_t(c)]);
    };
    Weights w{};
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) {
        float top = texel(x0, z0, c) * (1 - u) + texel(x1, z0, c) * u;
        float bottom = texel(x0, z1, c) * (1 - u) + texel(x1, z1, c) * u;
        w[std::size_t(c)] = top * (1 - v) + bottom * v;
        sum += w[std::size_t(c)];
    }
    // Must come before the division, which would otherwise be by zero.
    if (sum <= 0.0f) return {1.0f, 0.0f, 0.0f, 0.0f}; // an empty texel is bare dirt
    for (float& f : w)
        f /= sum;
    return w;
}

float TerrainMap::waterDepth(float x, float z) const {
    // Tests whether a level is set, not its value, so water at height 0 still counts.
    if (!settings_.waterLevel) return 0.0f;
    return std::max(0.0f, *settings_.waterLevel - height(x, z));
}

bool TerrainMap::contains(float x, float z) const {
    // All four edges count as inside.
    return x >= settings_.origin.x && z >= settings_.origin.y &&
           x <= settings_.origin.x + settings_.size.x && z <= settings_.origin.y + settings_.size.y;
}

SurfaceSample TerrainMap::sample(float x, float z) const {
    const Weights w = weights(x, z);
    SurfaceSample s;
    // Matched by name, so the channel order need not follow SurfaceKind's.
    s.weight[std::size_t(SurfaceKind::Dirt)] = w[kDirt];
    s.weight[std::size_t(SurfaceKind::Grass)] = w[kGrass];
    s.weight[std::size_t(SurfaceKind::Mud)] = w[kMud];
    s.weight[std::size_t(SurfaceKind::Rock)] = w[kRock];
    s.weight[std::size_t(SurfaceKind::Water)] = 0.0f; // the ground under any water; see depth
    s.waterDepth = waterDepth(x, z);
    return s;
}

} // namespace mh
