#pragma once

#include <cstdint>
#include <vector>

namespace mh {

/// The ground's detail pictures, made from tiling noise when the renderer starts: so the
/// shader only looks them up, never computes noise per pixel.
struct TerrainTextures {
    static constexpr int kSize = 256; // texels along a side; every picture tiles
    static constexpr int kLayers = 4; // dirt, grass, mud, rock: the material image's order

    /// kLayers RGBA pictures one after another. RGB is the colour, A a broad light-and-dark
    /// pattern the shader reads at a larger scale to hide the tiling.
    std::vector<std::uint8_t> layers;
    /// One RGBA picture of ripples for water: xyz a normal (0..255 for -1..1), w unused.
    std::vector<std::uint8_t> ripples;

    static TerrainTextures generate();
};

} // namespace mh
