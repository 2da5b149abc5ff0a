/*
 * Holds the helpers the map plans share: easing, distance and noise for shaping ground, and
 * readers that turn level JSON into route points. The define must stand in just one source file,
 * ahead of stb_perlin.h, since it brings in the noise function bodies.
 */
#define STB_PERLIN_IMPLEMENTATION
#include "MapPlan.h"

#include <algorithm>
#include <fstream>
#include <stb_perlin.h>

namespace mapgen {

Plan makePlan(std::string name, glm::vec2 origin, glm::vec2 size, float spacing, int seed,
              float rolling, float hills) {
    Plan p;
    p.name = std::move(name);
    p.origin = origin;
    p.size = size;
    p.spacing = spacing;
    p.seed = seed;
    p.rolling = rolling;
    p.hills = hills;
    return p;
}

// Clamps first, so callers may pass any ramp value; the slope is zero at both ends, which leaves
// no crease where a blend starts or stops. 0.25 gives about 0.16.
float smooth01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of no length counts as the point a, avoiding a division by zero.
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float fbm(float x, float z, float wavelength, int octaves, int seed) {
    // The seed picks a slice through one 3D noise field, so seed and seed + 1 give different
    // patterns.
    return stb_perlin_fbm_noise3(x / wavelength, float(seed) * 7.31f, z / wavelength, 2.0f, 0.5f,
                                 octaves);
}

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

glm::vec2 xz(const nlohmann::json& p) {
    return {p[0].get<float>(), p[2].get<float>()};
}

void addGoals(Route& r, const nlohmann::json& level) {
    // Appends, so points already in the route, such as a start, stay ahead of the goals.
    for (const char* key : {"checkpoints", "targets"})
        if (level.contains(key))
            for (const nlohmann::json& p : level[key])
                r.points.push_back(xz(p));
    for (const char* key : {"finish", "destination"})
        if (level.contains(key)) r.points.push_back(xz(level[key]));
}

std::vector<nlohmann::json> levelList(const std::filesystem::path& levels,
                                      const nlohmann::json& list) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& entry : list)
        out.push_back(entry.is_string() ? readJson(levels / entry.get<std::string>()) : entry);
    return out;
}

std::string mapOf(const nlohmann::json& level, const nlohmann::json& file) {
    if (level.contains("map")) return level["map"].get<std::string>();
    return file.value("map", "");
}

} // namespace mapgen
