// The free-roam map: a valley to explore, closed all round by its rim. A river crosses it from
// west to east, forded wherever a road meets it; Lookout Hill rises in the north-east with a
// road up to its top, a pine forest with a knoll stands in the south-west, a lake and its
// marsh lie in the south-east and an old quarry is sunk in the north-west. One road tours
// every checkpoint, each start point has a spur onto it, and one lane runs north from the
// northern start to the foot of the rim.
#include "Plans.h"

#include <cmath>
#include <limits>

namespace mapgen {
namespace {

constexpr float kPi = 3.14159265f;

/// The river's centre line, z for x.
float riverZ(float x) {
    return 70.0f + 45.0f * std::sin(x / 110.0f + 1.0f);
}

float riverDistance(glm::vec2 p) {
    const float slope = 45.0f / 110.0f * std::cos(p.x / 110.0f + 1.0f);
    return std::abs(p.y - riverZ(p.x)) / std::sqrt(1.0f + slope * slope);
}

/// A round hill of `height` metres falling to nothing at `radius`.
float hill(glm::vec2 p, glm::vec2 centre, float radius, float height) {
    const float r = std::min(1.0f, glm::length(p - centre) / radius);
    return height * (0.5f + 0.5f * std::cos(kPi * r));
}

const glm::vec2 kLookout{270, 290};
const glm::vec2 kForest{-270, -230};
const glm::vec2 kKnoll{-300, -260};
const glm::vec2 kQuarry{-290, 300};

/// 0..1: how far into the quarry p stands (1 on its floor).
float quarry(glm::vec2 p) {
    return 1.0f - smooth01((glm::length(p - kQuarry) - 55.0f) / 40.0f);
}

float forest(glm::vec2 p) {
    return 1.0f - smooth01((glm::length(p - kForest) - 150.0f) / 50.0f);
}

float shape(glm::vec2 p, float off, float h) {
    h += hill(p, kLookout, 190.0f, 30.0f) + hill(p, kKnoll, 110.0f, 14.0f);
    // The quarry's floor stays dry, a metre and a half above the water.
    h = glm::mix(h, std::min(h, 1.5f), quarry(p));
    // The river: a valley floor just above the water, a channel with fords where roads cross.
    const float d = riverDistance(p);
    h = glm::mix(h, 0.8f, 1.0f - smooth01((d - 18.0f) / 60.0f));
    const float bed = glm::mix(-0.3f, -2.0f, off);
    const float bank = glm::mix(16.0f, 8.0f, off);
    return glm::mix(h, bed, 1.0f - smooth01((d - 6.0f) / bank));
}

void paint(glm::vec2 p, float off, float, Paint& w) {
    // Forest floor: dark loam under the trees, which the forest's trees grow on.
    const float f = forest(p) * off;
    const Paint loam{0.1f, 0.55f, 0.35f, 0.0f};
    for (std::size_t c = 0; c < 4; ++c)
        w[c] = glm::mix(w[c], loam[c], f);
    // Gravel banks along the river, rock in the quarry (its road too, a little).
    const float bank = 1.0f - smooth01((riverDistance(p) - 10.0f) / 8.0f);
    w[0] += bank * off;
    w[3] += quarry(p) * (0.4f + 0.6f * off);
}

/// The point of `route` nearest p.
glm::vec2 nearestOn(const Route& route, glm::vec2 p) {
    glm::vec2 best = route.points.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
        const glm::vec2 a = route.points[i], ab = route.points[i + 1] - a;
        const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec2 q = a + ab * t;
        if (glm::length(p - q) < bestDistance) {
            bestDistance = glm::length(p - q);
            best = q;
        }
    }
    return best;
}

/// Sparse trees in the open, thick ones on the forest's loam; few bushes and tufts, so a
/// frame draws little more than the career's.
nlohmann::json propSets() {
    return nlohmann::json::array({{{"name", "trees"},
                                   {"meshes", {"tree_pine", "tree_round"}},
                                   {"density", {{"grass", 4}, {"dirt", 1}, {"mud", 120}}},
                                   {"minScale", 0.8},
                                   {"maxScale", 1.6},
                                   {"collider", "capsule"},
                                   {"keepOff", 9}},
                                  {{"name", "bushes"},
                                   {"meshes", {"bush"}},
                                   {"density", {{"grass", 6}, {"dirt", 2}, {"mud", 4}}},
                                   {"collider", "none"},
                                   {"keepOff", 7}},
                                  {{"name", "rocks"},
                                   {"meshes", {"rock"}},
                                   {"density", {{"rock", 15}, {"grass", 1}}},
                                   {"minScale", 0.6},
                                   {"maxScale", 2.4},
                                   {"collider", "hull"},
                                   {"keepOff", 8}},
                                  {{"name", "grass"},
                                   {"meshes", {"grass_tuft"}},
                                   {"density", {{"grass", 50}}},
                                   {"collider", "none"},
                                   {"keepOff", 5}}});
}

Plan freePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("free", {-550, -550}, {1100, 1100}, 2.5f, 41, 8.0f, 18.0f);
    nlohmann::json free = readJson(levels / "free.json");
    Route tour;
    for (const nlohmann::json& p : free["checkpoints"])
        tour.points.push_back(xz(p));
    if (tour.points.empty()) return plan;
    tour.points.push_back(tour.points.front());
    plan.routes.push_back(tour);
    for (const nlohmann::json& s : free["spawnPoints"]) {
        const glm::vec2 at = xz(s["position"]);
        plan.routes.push_back({{at, nearestOn(tour, at)}});
    }
    const nlohmann::json& north = free["spawnPoints"].back();
    plan.routes.push_back({{xz(north["position"]), xz(north["position"]) + glm::vec2(0, 200)}});
    // The marsh: the road past the lake runs through mud for a hundred metres or so.
    for (glm::vec2 at : {glm::vec2(196, -250), glm::vec2(175, -269), glm::vec2(154, -287),
                         glm::vec2(126, -310), glm::vec2(105, -325), glm::vec2(84, -340)})
        plan.mudPits.push_back({at, 11.0f, 0.3f});
    plan.mudPits.push_back({{-150, -330}, 10.0f, 0.35f});
    plan.ponds = {{{280, -260}, 70.0f, 3.5f}, {{-60, 200}, 30.0f, 2.5f}};
    plan.shape = shape;
    plan.paint = paint;
    plan.extra["propSets"] = propSets();
    // A cool clear morning: a high sun from the east, a pale blue horizon, far views.
    plan.extra["sun"] = {{"direction", {0.55, 0.7, 0.45}}, {"color", {1.0, 0.97, 0.9}}};
    plan.extra["sky"] = {{"zenith", {0.22, 0.45, 0.85}},
                         {"horizon", {0.7, 0.82, 0.92}},
                         {"ground", {0.28, 0.3, 0.26}}};
    plan.extra["fog"] = {{"distance", 700}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return freePlan(levels); });

} // namespace mapgen
