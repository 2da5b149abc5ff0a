// The lake of isles of career level 10: from the base on the south shore out over a shallow
// lake, island to island. Stone-faced causeways carry the track on every other leg; on the
// others it wades across sand bars a hand deep, with deeper water either side.
#include "CareerCourse.h"
#include "Plans.h"

#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 10, kStartPoint = -1;
// Legs along a causeway (the others wade a bar), from the start: leg i runs from point i.
constexpr bool kCauseway[] = {true, false, true, false, true, false, true, false};

constexpr float kIsland = 3.0f;       // m, the top of the islands and the shores
constexpr float kCausewayTop = 1.6f;  // m above the water
constexpr float kBarTop = -0.1f;      // the bars' sand, under the water
constexpr float kShoreGrade = 0.075f; // gentle, so a wet truck climbs out

float islands(const Course& course, glm::vec2 p, int seed) {
    const auto& points = course.points();
    float h = -100.0f;
    // Every target stands on an island of its own.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float r = glm::length(p - points[i]);
        const float edge = 55.0f + 14.0f * fbm(p.x, p.y, 70.0f, 2, seed + int(i));
        const float hill = 4.0f * smooth01((edge - 15.0f - r) / 30.0f) *
                           (fbm(p.x, p.y, 45.0f, 2, seed + 9) * 0.5f + 0.5f);
        h = std::max(h, kIsland + hill - std::max(0.0f, r - edge) * kShoreGrade);
    }
    // The mainland: the base's shore to the south, the far shore to the east.
    const float south = 50.0f + 20.0f * fbm(p.x, 0.0f, 120.0f, 2, seed + 3) - p.y;
    const float east = p.x - 930.0f + 20.0f * fbm(0.0f, p.y, 120.0f, 2, seed + 4);
    const float land = std::max(south, east);
    h = std::max(h, kIsland + 3.0f * smooth01(land / 120.0f) - std::max(0.0f, -land) * kShoreGrade);
    return h;
}

Plan islesPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("isles", {-420, -160}, {1560, 1320}, 2.5f, 10, 0.0f, 0.0f);
    plan.rimWidth = 60.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f});
    auto course = std::make_shared<const Course>(route, std::vector<float>(route.points.size()));
    const int seed = plan.seed;
    plan.shape = [course, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        const bool causeway = n.leg < std::size(kCauseway) && kCauseway[n.leg];
        const float leg = causeway ? kCausewayTop - std::max(0.0f, n.distance - 13.0f) * 0.45f
                                   : kBarTop - std::max(0.0f, n.distance - 22.0f) * 0.05f;
        const float bed = -1.2f - 1.6f * smooth01((n.distance - 60.0f) / 90.0f) +
                          0.3f * fbm(p.x, p.y, 50.0f, 2, seed + 6);
        return std::max({bed, islands(*course, p, seed), leg});
    };
    paintWithRim(plan, [course, seed](glm::vec2 p, float off, float height, Paint& w) {
        const CourseNear n = course->nearest(p);
        const bool causeway = n.leg < std::size(kCauseway) && kCauseway[n.leg];
        const float patch = fbm(p.x, p.y, 25.0f, 2, seed + 7) * 0.5f + 0.5f;
        const float beach = 1.0f - smooth01((height - 0.6f) / 1.2f);
        // Dressed stone down the causeways' sides, sand and shingle on the shores.
        const float stone = causeway ? smooth01((n.distance - 9.0f) / 3.0f) *
                                           (1.0f - smooth01((n.distance - 22.0f) / 4.0f))
                                     : 0.0f;
        w = {(1.0f - off) + beach * (0.6f + 0.4f * patch), off * (1.0f - beach) * (1.0f - stone),
             beach * 0.25f * patch, stone * 1.5f};
    });
    plan.extra["sun"] = {{"direction", {0.45, 0.7, -0.55}}, {"color", {1.0, 0.95, 0.85}}};
    plan.extra["sky"] = {{"zenith", {0.24, 0.48, 0.82}},
                         {"horizon", {0.78, 0.86, 0.9}},
                         {"ground", {0.3, 0.32, 0.3}}};
    plan.extra["fog"] = {{"distance", 1000}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return islesPlan(levels); });

} // namespace mapgen
