// The ridge of career level 6: up a long climb onto a bare rock crest high over the plain,
// along it with steep falls either side, and down to a finish on a knoll across the valley.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RockLine.h"
#include "RouteFrame.h"
#include "WideTrackProps.h"

#include <algorithm>
#include <array>

namespace mapgen {
namespace {

constexpr float kCrest = 75.0f;

/// The crest, through the second, third and fourth targets and a little past either end.
struct Ridge {
    std::array<glm::vec2, 5> line;
    explicit Ridge(const Route& route) {
        const auto& t = route.points;
        line = {t[2] + glm::normalize(t[2] - t[3]) * 80.0f, t[2], t[3], t[4],
                t[4] + glm::normalize(t[4] - t[3]) * 60.0f};
    }
    /// 1 on the crest, falling to 0 on the plain either side.
    float at(glm::vec2 p) const {
        float d = 1e9f;
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            d = std::min(d, segmentDistance(p, line[i], line[i + 1]));
        return smooth01(1.0f - (d - 22.0f) / 150.0f);
    }
};

Plan ridgeLinePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("ridge-line", {}, {}, 2.5f, 106, 0.0f, 10.0f);
    plan.routes.push_back(baseRoute(levels, "career/06.json"));
    frameRoutes(plan, 150.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    const Ridge ridge(plan.routes[0]);
    const glm::vec2 knoll = plan.routes[0].points.back(); // the finish
    const int seed = plan.seed;
    gradeRoutes(plan, [seed, ridge, knoll](glm::vec2 p) {
        const float rise = 14.0f * smooth01(1.0f - glm::length(p - knoll) / 130.0f);
        const float plain = 4.0f * (fbm(p.x, p.y, 260.0f, 2, seed) * 0.5f + 0.5f);
        const float r = ridge.at(p);
        return plain + rise + kCrest * r * r * (3.0f - 2.0f * r) +
               6.0f * r * fbm(p.x, p.y, 90.0f, 2, seed + 5);
    });
    // Bare rock along the crest and down its flanks.
    plan.paint = [ridge](glm::vec2 p, float off, float height, Paint& w) {
        rockAbove(kCrest, height, w);
        const float high = smooth01((ridge.at(p) - 0.45f) / 0.3f);
        w[3] = std::max(w[3], high * (0.35f + 0.65f * off));
    };
    plan.extra["sky"] = {{"zenith", {0.22, 0.42, 0.78}},
                         {"horizon", {0.7, 0.78, 0.88}},
                         {"ground", {0.3, 0.28, 0.25}}};
    plan.extra["fog"] = {{"distance", 900}};
    plan.extra["propSets"] = wideTrackProps(14);
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return ridgeLinePlan(levels); });

} // namespace mapgen
