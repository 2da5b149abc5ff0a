/*
 * Paints the ground's tiling pictures from Perlin noise. generate() visits each texel, takes noise
 * from the material functions, which build on tiled() and fbm(), and packs the results through
 * byte() into the channels of two RGBA layers; a second pass turns a noise height field into a
 * ripple normal picture. The GLSL groundColour() is the reading side: its channel order and its
 * doubling of halved values must change together with the packing here.
 */
#include "platform/render/TerrainTextures.h"

#define STB_PERLIN_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <stb_perlin.h>

namespace mh {
namespace {

constexpr int N = TerrainTextures::kSize;

/// Tiling noise in -1..1 with `cells` lattice cells across the picture (a power of two).
float tiled(int x, int y, int cellsX, int cellsY, float layer) {
    // Passing the cell counts as the wrap periods too makes texel N fall on the same noise as
    // texel 0, so repeats show no seam.
    return stb_perlin_noise3(float(x) * float(cellsX) / float(N),
                             float(y) * float(cellsY) / float(N), layer, cellsX, cellsY, 0);
}
float tiled(int x, int y, int cells, float layer) {
    return tiled(x, y, cells, cells, layer);
}

// Weights halve from 0.5, so four octaves reach at most 0.9375 times the noise's own range.
// Octaves past 256 cells are dropped, as the noise's lattice repeats after 256.
float fbm(int x, int y, int cells, int octaves, float layer) {
    float sum = 0.0f, amp = 0.5f;
    for (int o = 0; o < octaves && cells <= 256; ++o, cells *= 2, amp *= 0.5f)
        sum += amp * tiled(x, y, cells, layer + float(o) * 3.1f);
    return sum;
}

// The noise of each material, in 0..1 for a byte: lights are stored halved (they run 0..2).
struct Dirt {
    float light, pebbles;
};
Dirt dirt(int x, int y) {
    float broad = fbm(x, y, 4, 4, 0.5f), grit = tiled(x, y, 64, 1.5f);
    // Only noise above 0.35 makes a pebble, leaving bare dirt between: 0.75 gives 1.0, stored as
    // 0.5.
    float pebble = std::max(0.0f, tiled(x, y, 32, 2.5f) - 0.35f) * 2.5f;
    return {(1.0f + 0.35f * broad + 0.12f * grit) * 0.5f, pebble * 0.5f};
}

struct Grass {
    float dryness, blades;
};
Grass grass(int x, int y) {
    float broad = fbm(x, y, 4, 3, 4.5f);
    // Blades: fine noise stretched along one axis.
    float blades = tiled(x, y, 128, 32, 5.5f) * 0.5f + tiled(x, y, 128, 6.5f) * 0.5f;
    return {std::clamp(broad + 0.35f, 0.0f, 1.0f) * 0.6f, (1.0f + 0.3f * blades) * 0.5f};
}

struct Mud {
    float light, wet;
};
Mud mud(int x, int y) {
    float broad = fbm(x, y, 4, 4, 8.5f);
    // Dry below -0.1 and fully wet from about 0.23, so puddles get fairly narrow shores.
    float wet = std::clamp((tiled(x, y, 8, 9.5f) + 0.1f) * 3.0f, 0.0f, 1.0f);
    return {(1.0f + 0.3f * broad + 0.08f * tiled(x, y, 64, 10.5f)) * 0.5f, wet};
}

float rockLight(int x, int y) {
    float broad = fbm(x, y, 4, 5, 12.5f);
    // Cracks follow the lines where the noise crosses zero. The power thins them: noise 0 gives 1,
    // but 0.1 already only 0.28.
    float crack = 1.0f - std::abs(tiled(x, y, 16, 13.5f));
    crack = std::pow(std::clamp(crack, 0.0f, 1.0f), 12.0f);
    return (1.0f + 0.4f * broad) * (1.0f - 0.55f * crack) * 0.5f;
}

std::uint8_t byte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// The colours the noise above paints, as the pictures hold it.
const char* const TerrainTextures::kGlsl = R"(
vec3 groundColour(vec4 a, vec4 b, vec4 w) {
    vec3 dirt = vec3(0.46, 0.35, 0.23) * (a.r * 2.0) + vec3(0.16, 0.14, 0.12) * (a.g * 2.0);
    vec3 grass = mix(vec3(0.27, 0.44, 0.14), vec3(0.47, 0.47, 0.22), a.b) * (a.a * 2.0);
    vec3 mud = vec3(0.27, 0.19, 0.12) * (b.r * 2.0);
    mud = mix(mud, mud * 0.6 + vec3(0.02, 0.02, 0.03), b.g); // puddles darker
    vec3 rock = vec3(0.52, 0.5, 0.47) * (b.b * 2.0);
    return min(dirt, 1.0) * w.r + min(grass, 1.0) * w.g + min(mud, 1.0) * w.b +
           min(rock, 1.0) * w.a;
}
)";

TerrainTextures TerrainTextures::generate() {
    TerrainTextures t;
    t.layers.resize(std::size_t(kLayers) * N * N * 4);
    auto texel = [&t](int layer, int x, int y) {
        return &t.layers[((std::size_t(layer) * N + std::size_t(y)) * N + std::size_t(x)) * 4];
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const Dirt d = dirt(x, y);
            const Grass g = grass(x, y);
            const Mud m = mud(x, y);
            std::uint8_t* p = texel(0, x, y);
            p[0] = byte(d.light);
            p[1] = byte(d.pebbles);
            p[2] = byte(g.dryness);
            p[3] = byte(g.blades);
            p = texel(1, x, y);
            p[0] = byte(m.light);
            p[1] = byte(m.wet);
            p[2] = byte(rockLight(x, y));
            // Centred on 0.5, which the terrain vertex shader's 0.8 + 0.4 * a turns into about 1,
            // neither lightening nor darkening.
            p[3] = byte(0.5f + 0.5f * fbm(x, y, 2, 3, 21.5f));
        }
    t.ripples.resize(std::size_t(N) * N * 4);
    // Adding N before the remainder keeps x = -1 from going negative: it reads column N - 1, so
    // slopes match across the seam.
    auto height = [](int x, int y) { return fbm((x + N) % N, (y + N) % N, 8, 3, 30.5f); };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float dx = height(x + 1, y) - height(x - 1, y),
                  dy = height(x, y + 1) - height(x, y - 1);
            // Level ground gives (0, 0, 1), stored as 128, 128, 255.
            glm::vec3 n = glm::normalize(glm::vec3(-dx * 6.0f, -dy * 6.0f, 1.0f));
            std::uint8_t* p = &t.ripples[(std::size_t(y) * N + std::size_t(x)) * 4];
            p[0] = byte(n.x * 0.5f + 0.5f);
            p[1] = byte(n.y * 0.5f + 0.5f);
            p[2] = byte(n.z * 0.5f + 0.5f);
            p[3] = 255;
        }
    return t;
}

} // namespace mh
