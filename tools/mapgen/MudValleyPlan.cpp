// The mud valley of career level 3: down off the plateau into a wet valley floor that churns
// to mud, along it through sunken pits and flooded hollows, and up out of it back toward the base.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RiverBed.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

#include <cmath>
#include <vector>

namespace mapgen {
namespace {

/// The valley down which the track runs from one checkpoint to the next, and on past both.
struct Valley {
    glm::vec2 a, b;
    /// 1 on the valley floor, 0 on the plateau either side.
    float at(glm::vec2 p) const {
        const float across = segmentDistance(p, a, b) + 15.0f * std::sin(p.x / 90.0f);
        return 1.0f - smooth01((std::abs(across) - 45.0f) / 60.0f);
    }
};

Plan mudValleyPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("mud-valley", {}, {}, 2.0f, 103, 0.0f, 14.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    const Route route = baseRoute(levels, "career/03.json");
    plan.routes.push_back(route);
    frameRoutes(plan, 150.0f);
    const glm::vec2 down = glm::normalize(route.points[2] - route.points[1]);
    const Valley valley{route.points[1] - down * 250.0f, route.points[2] + down * 250.0f};
    const int seed = plan.seed;
    gradeRoutes(plan, [seed, valley](glm::vec2 p) {
        const float plateau = 6.0f + 3.0f * fbm(p.x, p.y, 240.0f, 2, seed);
        return plateau * (1.0f - valley.at(p)) - 1.2f * valley.at(p);
    });
    // Two stretches of the floor's leg stand flooded: a hand's depth of water over the mud.
    std::vector<RiverBed> floods;
    for (float t : {0.35f, 0.7f}) {
        const glm::vec2 at = glm::mix(route.points[1], route.points[2], t);
        RiverBed f;
        f.line = {at - down * 22.0f, at + down * 22.0f};
        f.halfWidth = 14.0f;
        f.depth = f.fordDepth = 0.15f;
        f.bank = f.fordBank = 0.06f;
        floods.push_back(f);
    }
    plan.shape = [graded = plan.shape, floods](glm::vec2 p, float off, float h) {
        h = graded(p, off, h);
        for (const RiverBed& f : floods)
            h = f.carve(p, off, h);
        return h;
    };
    // The floor is mud from side to side, the track through it worst of all.
    plan.paint = [valley](glm::vec2 p, float off, float height, Paint& w) {
        rockAbove(20.0f, height, w);
        const float floor = smooth01((valley.at(p) - 0.55f) / 0.3f);
        w[2] = std::max(w[2], floor * (1.0f - 0.4f * off));
        w[0] *= 1.0f - floor;
    };
    // Sunken pits along the leg down the floor.
    for (float t : {0.2f, 0.52f, 0.85f})
        plan.mudPits.push_back({glm::mix(route.points[1], route.points[2], t), 9.0f, 0.4f});
    plan.ponds = {{{-300, 420}, 30, 2.0f}, {{-350, 100}, 26, 2.0f}};
    plan.extra["sky"] = {{"zenith", {0.38, 0.48, 0.62}},
                         {"horizon", {0.7, 0.72, 0.72}},
                         {"ground", {0.3, 0.27, 0.2}}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return mudValleyPlan(levels); });

} // namespace mapgen
