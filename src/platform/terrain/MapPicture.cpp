#include "platform/terrain/MapPicture.h"

#include "platform/terrain/WornTracks.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace mh {
namespace {

const glm::vec3 kMaterial[4] = {
    {0.58f, 0.45f, 0.3f}, {0.38f, 0.56f, 0.25f}, {0.33f, 0.24f, 0.16f}, {0.6f, 0.59f, 0.56f}};
const glm::vec3 kWater{0.2f, 0.42f, 0.62f};
// Metres around a worn track over which the ground beside it is averaged, in route widths.
constexpr float kBesideWidths = 4.0f;

// Pixels a side of the cells the ground beside the tracks is averaged over: the average spans
// metres, so it needs no finer grid.
constexpr int kCell = 4;

/// Unworn ground summed over a cell: its colour and light, each weighted by how unworn.
struct Beside {
    glm::vec3 colour{0.0f};
    float light = 0.0f;
    float weight = 0.0f;

    Beside& operator+=(const Beside& o) {
        colour += o.colour, light += o.light, weight += o.weight;
        return *this;
    }
    Beside& operator-=(const Beside& o) {
        colour -= o.colour, light -= o.light, weight -= o.weight;
        return *this;
    }
    Beside operator*(float k) const { return {colour * k, light * k, weight * k}; }
};

/// Each cell the sum of those within `radius` cells of it (a running box, rows then columns).
void sumAround(std::vector<Beside>& cells, int width, int height, int radius) {
    std::vector<Beside> line(std::size_t(std::max(width, height)));
    auto pass = [&](int count, int along, auto index) {
        for (int k = 0; k < count; ++k) {
            Beside sum;
            for (int i = 0; i < std::min(radius, along); ++i)
                sum += cells[index(k, i)];
            for (int i = 0; i < along; ++i) {
                if (i + radius < along) sum += cells[index(k, i + radius)];
                if (i - radius - 1 >= 0) sum -= cells[index(k, i - radius - 1)];
                line[std::size_t(i)] = sum;
            }
            for (int i = 0; i < along; ++i)
                cells[index(k, i)] = line[std::size_t(i)];
        }
    };
    const auto w = std::size_t(width);
    pass(height, width, [w](int y, int x) { return std::size_t(y) * w + std::size_t(x); });
    pass(width, height, [w](int x, int y) { return std::size_t(y) * w + std::size_t(x); });
}

/// The cells' sums at pixel (x, y), blended between the four nearest cells.
Beside besideAt(const std::vector<Beside>& cells, int width, int height, int x, int y) {
    const glm::vec2 at = (glm::vec2(float(x), float(y)) + 0.5f) / float(kCell) - 0.5f;
    const glm::ivec2 lo =
        glm::clamp(glm::ivec2(glm::floor(at)), glm::ivec2(0), glm::ivec2(width - 1, height - 1));
    const glm::ivec2 hi = glm::min(lo + 1, glm::ivec2(width - 1, height - 1));
    const glm::vec2 f = glm::clamp(at - glm::vec2(lo), 0.0f, 1.0f);
    auto cell = [&](int cx, int cy) {
        return cells[std::size_t(cy) * std::size_t(width) + std::size_t(cx)];
    };
    Beside b = cell(lo.x, lo.y) * ((1 - f.x) * (1 - f.y));
    b += cell(hi.x, lo.y) * (f.x * (1 - f.y));
    b += cell(lo.x, hi.y) * ((1 - f.x) * f.y);
    b += cell(hi.x, hi.y) * (f.x * f.y);
    return b;
}

} // namespace

MapPicture MapPicture::draw(const TerrainMap& map, int longSide) {
    const MapSettings& s = map.settings();
    const glm::vec2 size = s.size, origin = s.origin;
    MapPicture p;
    const float along = float(std::max(longSide, 2)) / std::max(size.x, size.y);
    p.width = std::max(2, int(std::lround(size.x * along)));
    p.height = std::max(2, int(std::lround(size.y * along)));
    const std::size_t count = std::size_t(p.width) * std::size_t(p.height);
    const glm::vec2 step = size / glm::vec2(float(p.width), float(p.height));
    auto index = [w = std::size_t(p.width)](int x, int y) {
        return std::size_t(y) * w + std::size_t(x);
    };

    // The ground's colour from its materials and its light from the slope (lit from the
    // north-west, as maps are, so hills read at a glance), and how much of it is dirt.
    const glm::vec3 light = glm::normalize(glm::vec3(-1.0f, 1.6f, 1.0f));
    std::vector<glm::vec4> land(count); // colour, light
    std::vector<float> dirt(count);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const glm::vec2 at = origin + (glm::vec2(float(x), float(y)) + 0.5f) * step;
            const TerrainMap::Weights w = map.weights(at.x, at.y);
            glm::vec3 c(0.0f);
            for (int m = 0; m < 4; ++m)
                c += kMaterial[m] * w[std::size_t(m)];
            const float h = map.height(at.x, at.y);
            const float hx = map.height(at.x + step.x, at.y) - h;
            const float hz = map.height(at.x, at.y + step.y) - h;
            const glm::vec3 n = glm::normalize(glm::vec3(-hx / step.x, 1.0f, -hz / step.y));
            land[index(x, y)] = glm::vec4(c, 0.55f + 0.55f * std::max(glm::dot(n, light), 0.0f));
            dirt[index(x, y)] = w[TerrainMap::kDirt];
        }

    // The tracks every level on the map wore are not the level being played (the minimap draws
    // that one's route): their dirt takes the colour of the unworn ground around them, and the
    // banks they were graded into its light.
    const WornTracks worn(s, p.width, p.height);
    if (worn.any()) {
        const int cellsX = (p.width + kCell - 1) / kCell, cellsY = (p.height + kCell - 1) / kCell;
        std::vector<Beside> cells(std::size_t(cellsX) * std::size_t(cellsY));
        Beside everywhere;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const glm::vec4 l = land[index(x, y)];
                const float unworn = 1.0f - worn.at(x, y);
                const Beside b{glm::vec3(l) * unworn, l.w * unworn, unworn};
                cells[std::size_t(y / kCell) * std::size_t(cellsX) + std::size_t(x / kCell)] += b;
                everywhere += b;
            }
        const float metresPerCell = std::max(step.x, step.y) * float(kCell);
        sumAround(cells, cellsX, cellsY,
                  std::max(1, int(std::lround(s.routeWidth * kBesideWidths / metresPerCell))));
        const glm::vec3 fallback = everywhere.weight > 0.0f ? everywhere.colour / everywhere.weight
                                                            : kMaterial[TerrainMap::kGrass];
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const float wear = worn.at(x, y);
                if (!(wear > 0.0f)) continue;
                const std::size_t i = index(x, y);
                // Where tracks crowd together (a hub) too little unworn ground is near: the
                // whole map's stands in.
                const Beside b = besideAt(cells, cellsX, cellsY, x, y);
                const float known = std::clamp(b.weight / 4.0f, 0.0f, 1.0f);
                const glm::vec3 ground =
                    b.weight > 0.0f ? glm::mix(fallback, b.colour / b.weight, known) : fallback;
                const glm::vec3 painted =
                    glm::vec3(land[i]) + wear * dirt[i] * (ground - kMaterial[TerrainMap::kDirt]);
                const float lit = b.weight > 0.0f ? b.light / b.weight : land[i].w;
                land[i] = glm::vec4(painted, glm::mix(land[i].w, lit, wear * known));
            }
    }

    p.rgba.resize(count * 4);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const glm::vec2 at = origin + (glm::vec2(float(x), float(y)) + 0.5f) * step;
            const std::size_t i = index(x, y);
            glm::vec3 c = glm::vec3(land[i]) * land[i].w;
            if (float depth = map.waterDepth(at.x, at.y); depth > 0.0f)
                c = glm::mix(c, kWater, std::clamp(0.55f + depth * 0.3f, 0.0f, 0.95f));
            std::uint8_t* px = &p.rgba[i * 4];
            for (int k = 0; k < 3; ++k)
                px[k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            px[3] = 255;
        }
    return p;
}

} // namespace mh
