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
    return stb_perlin_noise3(float(x) * float(cellsX) / float(N),
                             float(y) * float(cellsY) / float(N), layer, cellsX, cellsY, 0);
}
float tiled(int x, int y, int cells, float layer) {
    return tiled(x, y, cells, cells, layer);
}

float fbm(int x, int y, int cells, int octaves, float layer) {
    float sum = 0.0f, amp = 0.5f;
    for (int o = 0; o < octaves && cells <= 256; ++o, cells *= 2, amp *= 0.5f)
        sum += amp * tiled(x, y, cells, layer + float(o) * 3.1f);
    return sum;
}

glm::vec3 dirt(int x, int y) {
    float broad = fbm(x, y, 4, 4, 0.5f), grit = tiled(x, y, 64, 1.5f);
    float pebble = std::max(0.0f, tiled(x, y, 32, 2.5f) - 0.35f) * 2.5f;
    glm::vec3 c{0.46f, 0.35f, 0.23f};
    return c * (1.0f + 0.35f * broad + 0.12f * grit) + glm::vec3(0.16f, 0.14f, 0.12f) * pebble;
}

glm::vec3 grass(int x, int y) {
    float broad = fbm(x, y, 4, 3, 4.5f);
    // Blades: fine noise stretched along one axis.
    float blades = tiled(x, y, 128, 32, 5.5f) * 0.5f + tiled(x, y, 128, 6.5f) * 0.5f;
    glm::vec3 lush{0.27f, 0.44f, 0.14f}, dry{0.47f, 0.47f, 0.22f};
    glm::vec3 c = glm::mix(lush, dry, std::clamp(broad + 0.35f, 0.0f, 1.0f) * 0.6f);
    return c * (1.0f + 0.3f * blades);
}

glm::vec3 mud(int x, int y) {
    float broad = fbm(x, y, 4, 4, 8.5f);
    float wet = std::clamp((tiled(x, y, 8, 9.5f) + 0.1f) * 3.0f, 0.0f, 1.0f);
    glm::vec3 c{0.27f, 0.19f, 0.12f};
    c *= 1.0f + 0.3f * broad + 0.08f * tiled(x, y, 64, 10.5f);
    return glm::mix(c, c * 0.6f + glm::vec3(0.02f, 0.02f, 0.03f), wet); // puddles darker
}

glm::vec3 rock(int x, int y) {
    float broad = fbm(x, y, 4, 5, 12.5f);
    float crack = 1.0f - std::abs(tiled(x, y, 16, 13.5f));
    crack = std::pow(std::clamp(crack, 0.0f, 1.0f), 12.0f);
    glm::vec3 c{0.52f, 0.5f, 0.47f};
    return c * (1.0f + 0.4f * broad) * (1.0f - 0.55f * crack);
}

std::uint8_t byte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TerrainTextures TerrainTextures::generate() {
    TerrainTextures t;
    t.layers.resize(std::size_t(kLayers) * N * N * 4);
    glm::vec3 (*paint[kLayers])(int, int) = {dirt, grass, mud, rock};
    for (int l = 0; l < kLayers; ++l)
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                glm::vec3 c = paint[l](x, y);
                float macro = 0.5f + 0.5f * fbm(x, y, 2, 3, 20.5f + float(l));
                std::uint8_t* p =
                    &t.layers[((std::size_t(l) * N + std::size_t(y)) * N + std::size_t(x)) * 4];
                p[0] = byte(c.r);
                p[1] = byte(c.g);
                p[2] = byte(c.b);
                p[3] = byte(macro);
            }
    t.ripples.resize(std::size_t(N) * N * 4);
    auto height = [](int x, int y) { return fbm((x + N) % N, (y + N) % N, 8, 3, 30.5f); };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float dx = height(x + 1, y) - height(x - 1, y),
                  dy = height(x, y + 1) - height(x, y - 1);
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
