// The base yard of career level 1: a first easy drive out of the yard and round one bend over
// gentle grassland, between two ponds.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

namespace mapgen {
namespace {

Plan baseYardPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("base-yard", {}, {}, 2.0f, 101, 0.0f, 7.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    plan.routes.push_back(baseRoute(levels, "career/01.json"));
    frameRoutes(plan, 150.0f);
    const int seed = plan.seed;
    gradeRoutes(plan, [seed](glm::vec2 p) {
        // Low swells, levelled into the yard around the start.
        const float swell = 4.0f * (fbm(p.x, p.y, 260.0f, 2, seed) * 0.5f + 0.5f);
        return swell * smooth01((glm::length(p) - 30.0f) / 80.0f);
    });
    plan.paint = [](glm::vec2, float, float height, Paint& w) { rockAbove(20.0f, height, w); };
    plan.ponds = {{{60, 250}, 30, 2.5f}, {{250, 200}, 24, 2.0f}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return baseYardPlan(levels); });

} // namespace mapgen
