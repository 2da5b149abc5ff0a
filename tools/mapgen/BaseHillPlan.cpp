// The hill behind the base, career level 2: a climb from the yard to a rocky summit and the
// run down its far side.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

namespace mapgen {
namespace {

constexpr float kHeight = 32.0f, kRadius = 280.0f;

Plan baseHillPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("base-hill", {}, {}, 2.0f, 102, 0.0f, 10.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    plan.routes.push_back(baseRoute(levels, "career/02.json"));
    frameRoutes(plan, 150.0f);
    const glm::vec2 summit = plan.routes[0].points[3]; // the third checkpoint
    const int seed = plan.seed;
    gradeRoutes(plan, [seed, summit](glm::vec2 p) {
        const float hill = kHeight * smooth01(1.0f - glm::length(p - summit) / kRadius);
        return hill + 3.0f * (fbm(p.x, p.y, 200.0f, 2, seed) * 0.5f + 0.5f);
    });
    // Bare rock toward the top.
    plan.paint = [](glm::vec2, float off, float height, Paint& w) {
        rockAbove(2.0f + kHeight, height, w);
        const float top = smooth01((height - 2.0f - kHeight * 0.7f) / 6.0f);
        w[3] = std::max(w[3], top * (0.4f + 0.6f * off));
    };
    plan.ponds = {{{-150, -80}, 26, 2.5f}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return baseHillPlan(levels); });

} // namespace mapgen
