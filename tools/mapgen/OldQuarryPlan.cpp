// The old quarry of career level 7: a pit cut in benches into a stony plateau, haul roads down
// its walls, rainwater standing on its floor and plank ramps laid over the tracks on the rim.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RiverBed.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

#include <array>
#include <cmath>

namespace mapgen {
namespace {

constexpr float kFloor = 200.0f, kRimRadius = 380.0f, kDepth = 38.0f, kBenches = 4.0f;

/// Metres below the plateau at p: the floor of the pit round `middle`, then benches stepping up
/// to its rim.
float pit(glm::vec2 middle, glm::vec2 p) {
    const float r = glm::length(p - middle) + 12.0f * fbm(p.x, p.y, 120.0f, 2, 7);
    const float t = std::clamp((r - kFloor) / (kRimRadius - kFloor), 0.0f, 1.0f); // 0 floor, 1 rim
    // Each bench a flat step with a steep face up to the next.
    const float step = t * kBenches, whole = std::floor(step);
    const float stepped = (whole + smooth01((step - whole - 0.7f) / 0.3f)) / kBenches;
    return kDepth * (1.0f - std::min(1.0f, stepped));
}

Plan oldQuarryPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("old-quarry", {}, {}, 2.5f, 107, 0.0f, 6.0f);
    plan.routes.push_back(baseRoute(levels, "career/07.json"));
    frameRoutes(plan, 150.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    // The pit lies round the third, fourth and fifth checkpoints.
    const auto& cp = plan.routes[0].points;
    const glm::vec2 middle = (cp[3] + cp[4] + cp[5]) / 3.0f;
    const int seed = plan.seed;
    gradeRoutes(plan, [seed, middle](glm::vec2 p) {
        return kDepth + 3.0f * fbm(p.x, p.y, 200.0f, 2, seed) - pit(middle, p);
    });
    // Stone everywhere in the pit and thin soil on the plateau; the haul roads are dust.
    plan.paint = [middle](glm::vec2 p, float off, float, Paint& w) {
        const float inside =
            1.0f - smooth01((glm::length(p - middle) - kRimRadius + 20.0f) / 40.0f);
        w[3] = std::max(w[3], inside * (0.25f + 0.75f * off) + 0.3f * off);
        w[1] *= 1.0f - inside;
    };
    // The pool on the floor, off the far side from the floor's checkpoint.
    plan.ponds = {{middle + glm::normalize(middle - cp[4]) * 70.0f, 35.0f, 2.5f}};
    // Rainwater stands over the floor on either side of the fourth checkpoint.
    std::array<RiverBed, 2> puddles;
    for (std::size_t i = 0; i < puddles.size(); ++i) {
        const glm::vec2 at = glm::mix(cp[4], cp[3 + 2 * i], 0.3f);
        const glm::vec2 along = glm::normalize(cp[3 + 2 * i] - cp[4]);
        puddles[i].line = {at - along * 20.0f, at + along * 20.0f};
        puddles[i].halfWidth = 14.0f;
        puddles[i].depth = puddles[i].fordDepth = 0.15f;
        puddles[i].bank = puddles[i].fordBank = 0.06f;
    }
    plan.shape = [graded = plan.shape, puddles](glm::vec2 p, float off, float h) {
        h = graded(p, off, h);
        for (const RiverBed& w : puddles)
            h = w.carve(p, off, h);
        return h;
    };
    plan.extra["sky"] = {{"zenith", {0.42, 0.52, 0.68}},
                         {"horizon", {0.82, 0.78, 0.7}},
                         {"ground", {0.36, 0.32, 0.27}}};
    plan.extra["sun"] = {{"direction", {-0.3, 0.8, -0.5}}, {"color", {1.0, 0.92, 0.78}}};
    plan.extra["fog"] = {{"distance", 700}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return oldQuarryPlan(levels); });

} // namespace mapgen
