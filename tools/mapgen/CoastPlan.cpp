// The coast of career level 12 at low tide: a wide beach of firm wet sand between the sea and
// a belt of dunes, tidal creeks running out across both, and a rocky headland at the north
// end. The track swings between the beach and the dune slacks, wading a creek on every other
// leg, and climbs onto the headland at the last.
#include "CareerCourse.h"
#include "Plans.h"

#include <cmath>
#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 12, kStartPoint = 1;
constexpr glm::vec2 kHeadland{-40, 1370};
// z where each creek crosses the beach: one across every leg.
constexpr float kCreeks[] = {-25, 150, 330, 510, 690, 870, 1050, 1235};

/// Metres inland from the water's edge at the sea.
float inland(glm::vec2 p) {
    return 290.0f + 40.0f * std::sin(p.y / 250.0f + 0.5f) - p.x;
}

float land(glm::vec2 p, int seed) {
    const float e = inland(p);
    float h = e < 0.0f ? -0.6f + e * 0.02f : 0.25f + std::min(e, 150.0f) * 0.012f;
    // Dunes behind the beach: ridges of blown sand.
    const float ridge = 1.0f - std::abs(fbm(p.x, p.y, 110.0f, 3, seed));
    h += smooth01((e - 140.0f) / 80.0f) * (3.0f + 11.0f * ridge * ridge);
    // The headland: rock falling sheer into the sea.
    const float r = glm::length(p - kHeadland) + 25.0f * fbm(p.x, p.y, 80.0f, 2, seed + 1);
    h = std::max(h, 27.0f * smooth01(1.0f - (r - 40.0f) / 160.0f) - std::max(0.0f, -e) * 0.3f);
    return h;
}

/// How far p lies outside the nearest creek (negative: in it). The creeks rise in the dune
/// slacks and widen as they wind out over the beach.
float creek(glm::vec2 p) {
    const float e = inland(p);
    if (e > 420.0f) return 1e9f;
    const float half = 6.0f + 8.0f * smooth01((320.0f - e) / 260.0f);
    float d = 1e9f;
    for (std::size_t k = 0; k < std::size(kCreeks); ++k)
        d = std::min(d, std::abs(p.y - kCreeks[k] - 16.0f * std::sin(p.x / 48.0f + float(k))));
    return d - half + smooth01((e - 340.0f) / 80.0f) * 300.0f;
}

Plan coastPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("coast", {-560, -260}, {1000, 1760}, 2.5f, 127, 0.0f, 0.0f);
    plan.rimWidth = 50.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f});
    const int seed = plan.seed;
    std::vector<float> heights;
    for (glm::vec2 p : route.points)
        heights.push_back(land(p, seed));
    auto course = std::make_shared<const Course>(route, heights);
    plan.shape = [course, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        const float level = 12.0f + 30.0f * landing(*course, p, 40.0f, 30.0f);
        float h = glm::mix(n.height, land(p, seed), smooth01((n.distance - level) / 30.0f));
        // The creeks, a hand deep at low water, with banks of soft sand.
        if (inland(p) > -20.0f) h = std::min(h, -0.25f + std::max(0.0f, creek(p)) * 0.08f);
        return h;
    };
    paintWithRim(plan, [seed](glm::vec2 p, float off, float height, Paint& w) {
        const float e = inland(p);
        const float patch = fbm(p.x, p.y, 30.0f, 2, seed + 7) * 0.5f + 0.5f;
        const float rock = smooth01(
            (27.0f * smooth01(1.0f - (glm::length(p - kHeadland) - 40.0f) / 160.0f) - 6.0f) / 6.0f);
        const float marram = smooth01((e - 150.0f) / 60.0f) * (0.3f + 0.7f * patch);
        // Wet silt along the creeks and in the hollows between the dunes.
        const float silt =
            (1.0f - smooth01((creek(p) - 12.0f) / 10.0f)) * 0.6f +
            smooth01((e - 160.0f) / 40.0f) * (1.0f - smooth01((height - 3.0f) / 1.0f));
        const float track = 1.0f - off;
        w = {1.0f - marram + track, marram * (1.0f - track) * (1.0f - rock),
             silt * (1.0f - track * 0.6f), rock * 1.5f};
    });
    plan.extra["sun"] = {{"direction", {0.6, 0.6, -0.3}}, {"color", {1.0, 0.97, 0.9}}};
    plan.extra["sky"] = {{"zenith", {0.2, 0.46, 0.86}},
                         {"horizon", {0.8, 0.88, 0.95}},
                         {"ground", {0.36, 0.34, 0.3}}};
    plan.extra["fog"] = {{"distance", 1200}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return coastPlan(levels); });

} // namespace mapgen
