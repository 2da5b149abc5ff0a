// The drivers' proving ground: a flat start, a 20 % dirt slope, a mud pit on the plateau, a 90
// degree bend, and a pond beside the start with a shallow edge and a deep middle.
#include "Plans.h"

#include <optional>

namespace mapgen {
namespace {

float slopeHeight(glm::vec2 p) {
    // Flat to z 60, then 20 % up to z 120 (12 m), level beyond.
    float z = p.y;
    if (z <= 60) return 0.0f;
    if (z <= 120) return (z - 60) * 0.2f;
    return 12.0f;
}

/// The pond beside the start, in metres against the water: a 3 m deep middle, then a wide
/// shelf 0.4 m under water that a truck can wade, then the shore. Nothing outside it.
std::optional<float> pond(glm::vec2 p) {
    const float r = glm::length(p - glm::vec2(-75, 30)) / 30.0f;
    if (r >= 1.1f) return std::nullopt;
    if (r < 0.45f) return -3.0f;
    if (r < 0.6f) return glm::mix(-3.0f, -0.4f, smooth01((r - 0.45f) / 0.15f));
    if (r < 0.95f) return -0.4f;
    return glm::mix(-0.4f, 2.0f, smooth01((r - 0.95f) / 0.15f));
}

Plan testgroundPlan() {
    Plan plan = makePlan("testground", {-200, -100}, {400, 400}, 1.0f, 11, 0, 0);
    plan.props = false;
    plan.rimWidth = 30.0f; // clear of the courses, which run to 40 m from the edge
    plan.routes.push_back(
        {{{0, 0}, {0, 60}, {0, 120}, {0, 160}, {0, 200}, {0, 240}, {80, 240}, {160, 240}}});
    plan.mudPits.push_back({{0, 190}, 10.0f, 0.35f});
    const int seed = plan.seed;
    plan.shape = [seed](glm::vec2 p, float off, float) {
        float h =
            2.0f + slopeHeight(p) + off * 4.0f * (fbm(p.x, p.y, 90.0f, 3, seed) * 0.5f + 0.5f);
        if (auto water = pond(p)) h = std::min(h, *water);
        return h;
    };
    plan.extra["fog"] = {{"distance", 900}};
    plan.extra["landmarks"] = {{"start", {0, 0}},          {"slopeFoot", {0, 60}},
                               {"slopeTop", {0, 120}},     {"mudPit", {0, 190}},
                               {"bend", {0, 240}},         {"end", {160, 240}},
                               {"pondShallow", {-51, 30}}, {"pondDeep", {-75, 30}}};
    plan.extra["slopeGrade"] = 0.2;
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path&) { return testgroundPlan(); });

} // namespace mapgen
