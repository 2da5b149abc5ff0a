// The race map: nine tracks over one valley, each on ground of its own kind. A river winds
// across it from south to north with a ford wherever a track crosses; a ridge rises in the
// north-west, a forest stands in the south-west, a lake lies in the south-east and a rocky
// mesa in the north-east. Tracks may cross: only the drawn one shows its line and gates.
#include "Plans.h"

#include <cmath>

namespace mapgen {
namespace {

constexpr float kPi = 3.14159265f;

/// The river's centre line, x for z.
float riverX(float z) {
    return 110.0f + 55.0f * std::sin(z / 130.0f + 0.4f);
}

/// Metres from p to the river's centre line, measured across its run.
float riverDistance(glm::vec2 p) {
    const float slope = 55.0f / 130.0f * std::cos(p.y / 130.0f + 0.4f);
    return std::abs(p.x - riverX(p.y)) / std::sqrt(1.0f + slope * slope);
}

const glm::vec2 kRidge{-260, 170};
constexpr float kRidgeRadius = 210.0f, kRidgeHeight = 20.0f;
const glm::vec2 kForest{-250, -220};
constexpr float kForestRadius = 130.0f;
const glm::vec2 kMesa{330, 230};
constexpr float kMesaHeight = 8.0f;

/// 0..1: how far into the rocky mesa p stands (1 on its top).
float mesa(glm::vec2 p) {
    return smooth01((130.0f - glm::length(p - kMesa)) / 60.0f);
}

/// 0..1: how far into the forest p stands.
float forest(glm::vec2 p) {
    return 1.0f - smooth01((glm::length(p - kForest) - kForestRadius) / 50.0f);
}

float shape(glm::vec2 p, float off, float h) {
    // The ridge and the mesa lift the tracks too: they are the climbs.
    const float r = std::min(1.0f, glm::length(p - kRidge) / kRidgeRadius);
    h += kRidgeHeight * (0.5f + 0.5f * std::cos(kPi * r));
    h += kMesaHeight * mesa(p);
    // The river runs in a broad valley floor just above the water, in a channel whose bed
    // rises to a ford 0.3 m under water (0.4 m in its ruts) where a track crosses, with long gentle
    // banks there that the lightest truck climbs out of with wet tyres.
    const float d = riverDistance(p);
    h = glm::mix(h, 0.8f, 1.0f - smooth01((d - 20.0f) / 70.0f));
    const float bed = glm::mix(-0.3f, -1.8f, off);
    const float bank = glm::mix(16.0f, 8.0f, off);
    return glm::mix(h, bed, 1.0f - smooth01((d - 6.0f) / bank));
}

void paint(glm::vec2 p, float off, float, Paint& w) {
    // Forest floor: dark loam under the trees, which the forest's trees grow on.
    const float f = forest(p) * off;
    const Paint loam{0.1f, 0.55f, 0.35f, 0.0f};
    for (std::size_t c = 0; c < 4; ++c)
        w[c] = glm::mix(w[c], loam[c], f);
    // Gravel banks along the river, rock on the mesa (its track too, a little).
    const float bank = 1.0f - smooth01((riverDistance(p) - 10.0f) / 8.0f);
    w[0] += bank * off;
    w[3] += mesa(p) * (0.15f + 0.85f * off);
}

/// Points every `step` metres along a route, from `from` to `to` of its length (0..1).
std::vector<glm::vec2> along(const Route& route, float from, float to, float step) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i)
        length += glm::length(route.points[i + 1] - route.points[i]);
    std::vector<glm::vec2> out;
    float at = 0.0f, next = from * length;
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
        const glm::vec2 a = route.points[i], b = route.points[i + 1];
        const float leg = glm::length(b - a);
        while (next <= at + leg && next <= to * length) {
            out.push_back(glm::mix(a, b, (next - at) / leg));
            next += step;
        }
        at += leg;
    }
    return out;
}

/// Where each track runs through mud: a stretch of its length (0..1), pits `step` apart.
struct MudStretch {
    std::size_t track;
    float from, to, step, depth;
};
constexpr MudStretch kMud[] = {
    {3, 0.12f, 0.50f, 12.0f, 0.25f}, // the mud flats
    {0, 0.30f, 0.34f, 12.0f, 0.3f},  {2, 0.62f, 0.68f, 12.0f, 0.3f}, {5, 0.45f, 0.48f, 12.0f, 0.3f},
    {6, 0.55f, 0.62f, 12.0f, 0.3f},  {8, 0.18f, 0.24f, 12.0f, 0.3f},
};

/// Sparse trees in the open, thick ones on the forest's loam; few bushes and tufts, so a
/// frame draws little more than the career's.
nlohmann::json propSets() {
    return nlohmann::json::array({{{"name", "trees"},
                                   {"meshes", {"tree_pine", "tree_round"}},
                                   {"density", {{"grass", 4}, {"dirt", 1}, {"mud", 110}}},
                                   {"minScale", 0.8},
                                   {"maxScale", 1.5},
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
                                   {"maxScale", 2.2},
                                   {"collider", "hull"},
                                   {"keepOff", 8}},
                                  {{"name", "grass"},
                                   {"meshes", {"grass_tuft"}},
                                   {"density", {{"grass", 50}}},
                                   {"collider", "none"},
                                   {"keepOff", 5}}});
}

Plan racePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("race", {-550, -450}, {1100, 900}, 2.5f, 37, 8.0f, 20.0f);
    nlohmann::json race = readJson(levels / "race.json");
    std::vector<Route> lines;
    for (const nlohmann::json& track : race["tracks"]) {
        for (const char* who : {"player", "opponent"}) {
            Route r;
            r.points.push_back(xz(track[who]["position"]));
            for (const nlohmann::json& p : track["waypoints"])
                r.points.push_back(xz(p));
            plan.routes.push_back(r);
        }
        lines.push_back(plan.routes.back());
    }
    for (const MudStretch& m : kMud)
        if (m.track < lines.size())
            for (glm::vec2 at : along(lines[m.track], m.from, m.to, m.step))
                plan.mudPits.push_back({at, 10.0f, m.depth});
    plan.ponds = {{{320, -230}, 55.0f, 3.0f}};
    plan.shape = shape;
    plan.paint = paint;
    plan.extra["propSets"] = propSets();
    // Late afternoon: a low warm sun from the west, a hazy gold horizon.
    plan.extra["sun"] = {{"direction", {-0.75, 0.45, -0.35}}, {"color", {1.0, 0.86, 0.66}}};
    plan.extra["sky"] = {{"zenith", {0.32, 0.47, 0.75}},
                         {"horizon", {0.86, 0.78, 0.66}},
                         {"ground", {0.34, 0.29, 0.22}}};
    plan.extra["fog"] = {{"distance", 560}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return racePlan(levels); });

} // namespace mapgen
