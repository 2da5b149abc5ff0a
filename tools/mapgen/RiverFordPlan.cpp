// The river flats of career level 4: a winding river the track crosses again and again at
// shallow fords, targets on alternate banks and a finish on the last one.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RiverBed.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

namespace mapgen {
namespace {

/// Down the middle of the flats, through the middle of every leg of the track, and on past
/// the first and the last to the map's edges.
RiverBed river(const Route& route) {
    RiverBed r;
    for (std::size_t i = 0; i + 1 < route.points.size(); ++i)
        r.line.push_back(glm::mix(route.points[i], route.points[i + 1], 0.5f));
    const glm::vec2 first = r.line.front(), last = r.line.back();
    r.line.insert(r.line.begin(), first + (first - r.line[1]) * 3.0f);
    r.line.push_back(last + (last - r.line[r.line.size() - 2]) * 3.0f);
    r.halfWidth = 13.0f;
    return r;
}

Plan riverFordPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("river-ford", {}, {}, 2.0f, 104, 0.0f, 12.0f);
    plan.routes.push_back(baseRoute(levels, "career/04.json"));
    frameRoutes(plan, 150.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    const int seed = plan.seed;
    gradeRoutes(plan, [seed](glm::vec2 p) {
        return 3.0f + 3.0f * (fbm(p.x, p.y, 220.0f, 2, seed) * 0.5f + 0.5f);
    });
    plan.shape = [graded = plan.shape, bed = river(plan.routes[0])](glm::vec2 p, float off,
                                                                    float h) {
        return bed.carve(p, off, graded(p, off, h));
    };
    // Wet sand and mud along the water's edge.
    plan.paint = [](glm::vec2, float off, float height, Paint& w) {
        rockAbove(20.0f, height, w);
        const float shore = 1.0f - smooth01((height - 0.2f) / 1.6f);
        w[2] = std::max(w[2], shore * (0.3f + 0.7f * off));
    };
    plan.extra["sun"] = {{"direction", {-0.4, 0.7, -0.55}}, {"color", {1.0, 0.96, 0.86}}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return riverFordPlan(levels); });

} // namespace mapgen
