#pragma once

#include "platform/physics/Surface.h"
#include "platform/terrain/MapSettings.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace mh {

/// The ground of one map: a grid of heights and a grid of material weights over the settings'
/// rectangle. Physics, the renderer, the wheels and the minimap all read these same samples, so
/// the height between samples follows the triangles the physics height field makes.
class TerrainMap final : public SurfaceMap {
public:
    /// Material channels as stored: dirt, grass, mud, rock.
    enum Material : int { kDirt, kGrass, kMud, kRock };
    using Weights = std::array<float, 4>;

    /// Level ground at the settings' base height over the settings' rectangle, all dirt.
    static TerrainMap flat(MapSettings settings);
    /// `heights` holds samplesX * samplesZ metres, row by row along z; `materials` holds four
    /// bytes (dirt, grass, mud, rock) per texel of a materialWidth * materialHeight grid over the
    /// same rectangle. The caller checks the sizes.
    TerrainMap(MapSettings settings, int samplesX, int samplesZ, std::vector<float> heights,
               int materialWidth, int materialHeight, std::vector<std::uint8_t> materials);

    const MapSettings& settings() const { return settings_; }
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }
    const std::vector<float>& heights() const { return *heights_; }
    /// The same heights for a ground collider to hold, so the level keeps them once.
    const std::shared_ptr<const std::vector<float>>& sharedHeights() const { return heights_; }
    int materialWidth() const { return materialWidth_; }
    int materialHeight() const { return materialHeight_; }
    const std::vector<std::uint8_t>& materials() const { return materials_; }
    /// Metres between neighbouring samples along x and z.
    glm::vec2 spacing() const { return spacing_; }
    float minHeight() const { return minHeight_; }
    float maxHeight() const { return maxHeight_; }

    /// The sample at grid (ix, iz), clamped into the grid.
    float sampleHeight(int ix, int iz) const;
    /// World position of a sample.
    glm::vec3 samplePosition(int ix, int iz) const;
    /// Smooth normal at a sample, from its neighbours.
    glm::vec3 sampleNormal(int ix, int iz) const;

    /// Ground height at world x, z, on the triangle the physics uses; the edge height outside.
    float height(float x, float z) const;
    /// Material weights at world x, z (summing to 1), blended between texels.
    Weights weights(float x, float z) const;
    /// Metres of water over the ground at world x, z; 0 on dry land or without water.
    float waterDepth(float x, float z) const;
    bool contains(float x, float z) const;

    SurfaceSample sample(float x, float z) const override;

private:
    MapSettings settings_;
    int samplesX_, samplesZ_;
    std::shared_ptr<const std::vector<float>> heights_;
    int materialWidth_, materialHeight_;
    std::vector<std::uint8_t> materials_;
    glm::vec2 spacing_;
    float minHeight_ = 0.0f, maxHeight_ = 0.0f;
};

} // namespace mh
