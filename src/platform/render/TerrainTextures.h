#pragma once

#include <cstdint>
#include <vector>

namespace mh {

/// The ground's detail, made from tiling noise when the renderer starts: so the shader only
/// looks it up, never computes noise per pixel. Rather than one colour picture per material,
/// two pictures hold the noise the four materials' colours are made of, and `kGlsl` paints
/// them: a pixel reads two pictures instead of four, for the same colours.
struct TerrainTextures {
    static constexpr int kSize = 256;     // texels along a side; every picture tiles
    static constexpr int kLayers = 2;     // the pictures of noise
    static constexpr int kBroadLayer = 1; // whose alpha is the broad light-and-dark

    /// kLayers RGBA pictures one after another. Layer 0: dirt's light and pebbles, grass's
    /// dryness and blades; layer 1: mud's light and wetness, rock's light, and in A a broad
    /// light-and-dark pattern the shader reads at a larger scale to hide the tiling.
    std::vector<std::uint8_t> layers;
    /// GLSL declaring `vec3 groundColour(vec4 layer0, vec4 layer1, vec4 weights)`: the colour
    /// of the ground whose dirt, grass, mud and rock weigh `weights`.
    static const char* const kGlsl;
    /// One RGBA picture of ripples for water: xyz a normal (0..255 for -1..1), w unused.
    std::vector<std::uint8_t> ripples;

    static TerrainTextures generate();
};

} // namespace mh
