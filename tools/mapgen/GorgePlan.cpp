// The gorge of career level 11: a river cut deep into a green upland, its walls sheer. The
// track crosses it five times: on three timber bridges (the level's props span the gorge where
// it runs square to the track) and at two fords, where the gorge opens onto gravel shallows.
#include "CareerCourse.h"
#include "Plans.h"

#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 11, kStartPoint = 1;
constexpr float kBank = 12.0f; // m, the upland the track runs on, high over the water

/// Where a leg crosses the river (leg i runs from point i of the course).
struct Crossing {
    std::size_t leg;
    float t; // 0..1 along the leg
    bool ford;
};
// The bridges stand late on their legs, where a truck has long since lined up with the next
// checkpoint; level 11's props hold their decks.
const Crossing kCrossings[] = {
    {1, 0.9f, false}, {3, 0.55f, true}, {4, 0.9f, false}, {5, 0.55f, true}, {6, 0.9f, false}};

/// The river's line: through every crossing, square to the leg there, and on to both edges.
/// From a bridge late on one leg to a crossing of the next, it swings well out into the bend
/// between the two legs, so it never runs close beside the second.
Route riverLine(const Route& course) {
    Route river;
    river.points.push_back({-900, 300});
    const Crossing* before = nullptr;
    for (const Crossing& c : kCrossings) {
        const glm::vec2 a = course.points[c.leg], b = course.points[c.leg + 1];
        if (before && before->leg + 1 == c.leg && before->t > 0.75f) {
            const glm::vec2 bend = a, back = course.points[before->leg], on = b;
            river.points.push_back(
                bend +
                glm::normalize(glm::normalize(back - bend) + glm::normalize(on - bend)) * 180.0f);
        }
        const glm::vec2 at = glm::mix(a, b, c.t), along = glm::normalize(b - a);
        glm::vec2 flow{along.y, -along.x}; // the river runs west to east
        if (flow.x < 0) flow = -flow;
        river.points.push_back(at - flow * 40.0f);
        river.points.push_back(at + flow * 40.0f);
        before = &c;
    }
    river.points.push_back({1800, 340});
    return river;
}

/// 0..1: how near a ford a point of the river lies.
float fordAt(const Route& course, glm::vec2 p) {
    float ford = 0.0f;
    for (const Crossing& c : kCrossings)
        if (c.ford) {
            const glm::vec2 at = glm::mix(course.points[c.leg], course.points[c.leg + 1], c.t);
            ford = std::max(ford, 1.0f - smooth01((glm::length(p - at) - 130.0f) / 60.0f));
        }
    return ford;
}

Plan gorgePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("gorge", {-420, -260}, {1660, 980}, 2.5f, 111, 0.0f, 0.0f);
    plan.rimWidth = 60.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f});
    auto course =
        std::make_shared<const Course>(route, std::vector<float>(route.points.size(), kBank));
    const Route flow = riverLine(route);
    auto river = std::make_shared<const Course>(flow, std::vector<float>(flow.points.size()));
    auto line = std::make_shared<const Route>(route);
    const int seed = plan.seed;
    plan.shape = [course, river, line, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        const float wild = kBank + 1.0f + 14.0f * (fbm(p.x, p.y, 220.0f, 3, seed) * 0.5f + 0.5f) +
                           fbm(p.x, p.y, 18.0f, 2, seed + 2) * 0.6f;
        const float level = 14.0f + 36.0f * landing(*course, p, 45.0f, 35.0f);
        float h = glm::mix(kBank, wild, smooth01((n.distance - level) / 40.0f));
        // The river: deep between sheer walls, opening onto shallows at the fords.
        const float u = river->nearest(p).distance;
        const float ford = fordAt(*line, p);
        const float bed = glm::mix(-2.4f, -0.22f, ford);
        const float half = glm::mix(10.0f, 20.0f, ford);
        const float grade = glm::mix(2.6f, 0.1f, ford);
        const float wall = 0.8f * fbm(p.x, p.y, 12.0f, 2, seed + 4) * (1.0f - ford);
        return std::min(h, bed + std::max(0.0f, u - half + wall) * grade);
    };
    paintWithRim(plan, [river, line, seed](glm::vec2 p, float off, float height, Paint& w) {
        const float u = river->nearest(p).distance;
        const float ford = fordAt(*line, p);
        const float patch = fbm(p.x, p.y, 30.0f, 2, seed + 7) * 0.5f + 0.5f;
        // Rock in the gorge walls, gravel (dirt) at the fords, grass on the upland.
        const float wall = (1.0f - smooth01((u - 16.0f) / 4.0f)) * (1.0f - ford);
        const float gravel = ford * (1.0f - smooth01((height - 1.5f) / 2.0f));
        const float track = 1.0f - off;
        w = {track + gravel + 0.15f * patch, (1.0f - track) * (1.0f - wall) * (1.0f - gravel), 0.0f,
             wall * 2.0f + gravel * 0.5f};
    });
    plan.extra["sun"] = {{"direction", {0.55, 0.6, 0.5}}, {"color", {1.0, 0.94, 0.82}}};
    plan.extra["sky"] = {{"zenith", {0.28, 0.5, 0.76}},
                         {"horizon", {0.72, 0.8, 0.82}},
                         {"ground", {0.28, 0.3, 0.24}}};
    plan.extra["fog"] = {{"distance", 800}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return gorgePlan(levels); });

} // namespace mapgen
