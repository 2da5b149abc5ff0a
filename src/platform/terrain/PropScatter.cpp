#include "platform/terrain/PropScatter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <random>

namespace mh {
namespace {

/// Distance from every cell of a coarse grid to the nearest route centre line, so that each
/// spot is checked against the routes at the cost of one lookup.
class RouteDistance {
public:
    RouteDistance(const MapSettings& s, float reach) : origin_(s.origin) {
        cellsX_ = std::max(1, int(std::ceil(s.size.x / kCell)));
        cellsZ_ = std::max(1, int(std::ceil(s.size.y / kCell)));
        distance_.assign(std::size_t(cellsX_) * std::size_t(cellsZ_), kFar);
        for (const auto& route : s.routes) {
            for (std::size_t i = 0; i + 1 < route.size(); ++i)
                mark(route[i], route[i + 1], reach);
            if (route.size() == 1) mark(route[0], route[0], reach); // still keeps its spot clear
        }
    }

    /// Metres from (x, z) to the nearest route, never more than the truth.
    float at(float x, float z) const {
        const int cx = int((x - origin_.x) / kCell), cz = int((z - origin_.y) / kCell);
        if (cx < 0 || cz < 0 || cx >= cellsX_ || cz >= cellsZ_) return kFar;
        return distance_[std::size_t(cz) * std::size_t(cellsX_) + std::size_t(cx)];
    }

private:
    static constexpr float kCell = 2.0f;
    static constexpr float kFar = 1e9f;

    void mark(glm::vec2 a, glm::vec2 b, float reach) {
        const glm::vec2 lo = glm::min(a, b) - reach, hi = glm::max(a, b) + reach;
        const int x0 = std::max(0, int((lo.x - origin_.x) / kCell));
        const int z0 = std::max(0, int((lo.y - origin_.y) / kCell));
        const int x1 = std::min(cellsX_ - 1, int((hi.x - origin_.x) / kCell));
        const int z1 = std::min(cellsZ_ - 1, int((hi.y - origin_.y) / kCell));
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // A cell's value holds for all of it: take off half its diagonal.
        const float slack = kCell * 0.7072f;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p = origin_ + (glm::vec2(float(x), float(z)) + 0.5f) * kCell;
                const float t =
                    len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                const float d = std::max(0.0f, glm::length(p - (a + ab * t)) - slack);
                float& cell = distance_[std::size_t(z) * std::size_t(cellsX_) + std::size_t(x)];
                cell = std::min(cell, d);
            }
    }

    glm::vec2 origin_;
    int cellsX_ = 1, cellsZ_ = 1;
    std::vector<float> distance_;
};

/// Floats from the raw generator, so the same seed gives the same map with any standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    float unit() { return float(engine_() >> 8) * (1.0f / 16777216.0f); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    std::uint32_t below(std::uint32_t n) { return n ? engine_() % n : 0; }

private:
    std::mt19937 engine_;
};

} // namespace

std::vector<PropPlacement> PropScatter::place(const TerrainMap& map, float densityScale) {
    const MapSettings& s = map.settings();
    std::vector<PropPlacement> out;
    densityScale = std::clamp(densityScale, 0.0f, 1.0f);
    if (densityScale <= 0.0f || s.propSets.empty()) return out;
    float reach = 0.0f;
    for (const PropSet& set : s.propSets)
        reach = std::max(reach, set.keepOff);
    const float halfRoad = s.routeWidth * 0.5f;
    const RouteDistance roads(s, reach + halfRoad);

    for (std::uint32_t si = 0; si < s.propSets.size(); ++si) {
        const PropSet& set = s.propSets[si];
        const float peak = *std::max_element(set.density.begin(), set.density.end());
        if (set.meshes.empty() || !(peak > 0.0f)) continue;
        // Each set has its own stream, so adding a set leaves the others where they were.
        Dice dice(s.seed * 2654435761u + si * 40503u + 1u);
        // One candidate per cell, at the density of the thickest material.
        const float cell = std::sqrt(10000.0f / peak);
        const int nx = int(s.size.x / cell), nz = int(s.size.y / cell);
        const float minScale = std::min(set.minScale, set.maxScale);
        const float maxScale = std::max(set.minScale, set.maxScale);
        for (int iz = 0; iz < nz; ++iz)
            for (int ix = 0; ix < nx; ++ix) {
                const float x = s.origin.x + (float(ix) + dice.unit()) * cell;
                const float z = s.origin.y + (float(iz) + dice.unit()) * cell;
                const float keep = dice.unit();
                const std::uint32_t mesh = dice.below(std::uint32_t(set.meshes.size()));
                const float yaw = dice.range(0.0f, 360.0f);
                const float scale = dice.range(minScale, maxScale);
                const TerrainMap::Weights w = map.weights(x, z);
                float density = 0.0f;
                for (std::size_t m = 0; m < w.size(); ++m)
                    density += w[m] * set.density[m];
                if (keep * peak >= density * densityScale) continue;
                if (roads.at(x, z) < halfRoad + set.keepOff) continue;
                if (map.waterDepth(x, z) > 0.0f) continue;
                out.push_back({si, mesh, {x, map.height(x, z), z}, yaw, scale});
            }
    }
    return out;
}

} // namespace mh
