// The fogbound valley of career level 8: out of the base over a plank bridge across a gorge,
// round a river valley under low cloud, through its ford, its mud flats and a stream, and up
// to a finish on the hill beside the base.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RiverBed.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

#include <array>
#include <cmath>

namespace mapgen {
namespace {

/// Where the gorge crosses the first leg, as a share of it: the level's bridge stands there.
constexpr float kBridgeAt = 0.45f;

glm::vec2 across(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = glm::normalize(b - a);
    return {d.y, -d.x};
}

/// Toward the base the river runs in a narrow gorge across the first leg, no truck fords it.
RiverBed gorge(const Route& route) {
    const glm::vec2 at = glm::mix(route.points[0], route.points[1], kBridgeAt);
    const glm::vec2 side = across(route.points[0], route.points[1]); // away from the valley
    RiverBed r;
    r.line = {at - side * 300.0f, at + side * 100.0f}; // from its valley end
    r.halfWidth = 3.0f;
    r.depth = r.fordDepth = 4.0f;
    r.bank = r.fordBank = 3.0f;
    return r;
}

/// From the gorge the river winds off across the valley, fordable where the fourth leg
/// crosses it.
RiverBed river(const Route& route, const RiverBed& gorge) {
    const glm::vec2 from = gorge.line.front();
    const glm::vec2 ford = glm::mix(route.points[3], route.points[4], 0.5f);
    RiverBed r;
    r.line = {from, glm::mix(from, ford, 0.5f) + glm::vec2(0, 40), ford,
              ford + (ford - from) * 0.6f};
    r.halfWidth = 12.0f;
    return r;
}

/// A stream that crosses the sixth leg at its middle, from the river toward the map's edge.
RiverBed stream(const Route& route) {
    const glm::vec2 at = glm::mix(route.points[5], route.points[6], 0.5f);
    const glm::vec2 side = across(route.points[5], route.points[6]);
    RiverBed r;
    r.line = {at - side * 250.0f, at, at + side * 400.0f};
    r.halfWidth = 6.0f;
    r.depth = 1.2f;
    return r;
}

Plan fogboundPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("fogbound", {}, {}, 2.5f, 108, 0.0f, 12.0f);
    const Route route = baseRoute(levels, "career/08.json");
    plan.routes.push_back(route);
    frameRoutes(plan, 140.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    const glm::vec2 hill = route.points.back(); // the finish
    const int seed = plan.seed;
    gradeRoutes(plan, [seed, hill](glm::vec2 p) {
        const float rise = 20.0f * smooth01(1.0f - glm::length(p - hill) / 120.0f);
        return 4.5f + rise + 3.0f * fbm(p.x, p.y, 180.0f, 2, seed);
    });
    const RiverBed high = gorge(route);
    const std::array<RiverBed, 3> waters{high, river(route, high), stream(route)};
    plan.shape = [graded = plan.shape, waters](glm::vec2 p, float off, float h) {
        h = graded(p, off, h);
        for (const RiverBed& w : waters)
            h = w.carve(p, off, h);
        return h;
    };
    // Mud flats on the valley side of the ford, and the gorge's walls bare rock.
    const glm::vec2 flats = glm::mix(route.points[3], route.points[4], 0.25f);
    plan.paint = [flats, high](glm::vec2 p, float, float height, Paint& w) {
        rockAbove(30.0f, height, w);
        w[2] = std::max(w[2], 1.5f * smooth01(1.0f - glm::length(p - flats) / 140.0f));
        const float near = segmentDistance(p, high.line[0], high.line[1]);
        const float wall = smooth01(1.0f - (near - 4.0f) / 8.0f) * smooth01((height - 0.5f) / 1.0f);
        w[3] = std::max(w[3], wall * 2.0f);
    };
    plan.mudPits = {{glm::mix(route.points[3], route.points[4], 0.2f), 11.0f, 0.4f},
                    {glm::mix(route.points[3], route.points[4], 0.32f), 9.0f, 0.4f},
                    {glm::mix(route.points[7], route.points[8], 0.5f), 9.0f, 0.4f}};
    plan.extra["fog"] = {{"distance", 170}};
    plan.extra["sky"] = {{"zenith", {0.55, 0.58, 0.62}},
                         {"horizon", {0.72, 0.74, 0.76}},
                         {"ground", {0.34, 0.34, 0.33}}};
    plan.extra["sun"] = {{"direction", {-0.2, 0.9, -0.3}}, {"color", {0.78, 0.8, 0.84}}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return fogboundPlan(levels); });

} // namespace mapgen
