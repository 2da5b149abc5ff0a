#pragma once

// What one map is made of: its extent and seed, the noise it rolls with, the routes worn into
// it, the mud pits and ponds on them, and a plan's own shaping of the ground and its paint.

#include <array>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mapgen {

struct Route {
    std::vector<glm::vec2> points;
};

struct Spot {
    glm::vec2 at;
    float radius;
    float depth; // metres below the ground around it
};

/// Material weights of one sample: dirt, grass, mud, rock (any scale; they are normalised).
using Paint = std::array<float, 4>;

struct Plan {
    std::string name;
    glm::vec2 origin, size;
    float spacing;
    int seed;
    float rolling; // metres of the broad swell the tracks follow too
    float hills;   // metres of the hills off the tracks
    float trackWidth = 12.0f;
    std::vector<Route> routes;
    std::vector<Spot> mudPits;
    std::vector<Spot> ponds;
    nlohmann::json extra = nlohmann::json::object(); // written into map.json as it is
    bool props = true;                               // the trees, bushes, rocks and grass
    /// Metres of the rim that closes the map: the ground rises by about `rimHeight` (0.8 to
    /// 1.6 of it, in peaks) toward every edge, steepest at the edge itself (3 h / w), so no
    /// truck can drive off the map: the fastest at full speed runs out of speed on the way up.
    float rimWidth = 80.0f;
    float rimHeight = 90.0f;
    /// The plan's own ground: given the point, how far off the tracks it lies (0 on a track,
    /// 1 in the wild) and the height so far, the height to keep.
    std::function<float(glm::vec2 p, float off, float height)> shape;
    /// The plan's own paint, after the usual one: may change the weights in place.
    std::function<void(glm::vec2 p, float off, float height, Paint& paint)> paint;
};

Plan makePlan(std::string name, glm::vec2 origin, glm::vec2 size, float spacing, int seed,
              float rolling, float hills);

float smooth01(float t);
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
/// Fractal noise in -1..1 over `wavelength` metres.
float fbm(float x, float z, float wavelength, int octaves, int seed);

nlohmann::json readJson(const std::filesystem::path& file);
/// The ground-plane part (x, z) of a level file's point [x, y, z].
glm::vec2 xz(const nlohmann::json& point);
/// The route through a level's goals in order: checkpoints, targets, then finish or destination.
void addGoals(Route& route, const nlohmann::json& level);
/// A list of levels as a level file holds it: each written in place or named by its file
/// under `levels`, read in.
std::vector<nlohmann::json> levelList(const std::filesystem::path& levels,
                                      const nlohmann::json& list);
/// The map a level stands on: its own "map", else the one of the file that lists it.
std::string mapOf(const nlohmann::json& level, const nlohmann::json& file);

} // namespace mapgen
