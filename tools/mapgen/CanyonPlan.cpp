// The canyon of career level 15 at sundown: a winding gorge between sheer walls of rock round
// a high mesa. A stream snakes down the canyon floor, crossing the track again and again,
// and the floor between its bends is wet clay. The last leg climbs a ramp out onto the mesa.
#include "CareerCourse.h"
#include "Plans.h"

#include <cmath>
#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 15, kStartPoint = 4;
constexpr float kFloor = 1.3f;      // m, the canyon floor over the stream's water
constexpr float kTop = 44.0f;       // m, the plateau and the mesa
constexpr float kFloorHalf = 36.0f; // m of canyon floor either side of the track

/// The stream's offset to the left of the track: beside each checkpoint (on the outside of
/// the turn), across the track a quarter of the way along each leg, on the right at half
/// way and back across at three quarters, in short steep bends.
float streamOffset(const CourseNear& n) {
    constexpr float kTwoPi = 6.2831853f;
    return 28.0f * std::tanh(3.0f * std::cos(kTwoPi * n.t)) / std::tanh(3.0f);
}

/// 0..1: how much of the floor is clay at this point of the course.
float clay(float along, int seed) {
    return smooth01((std::sin(along / 140.0f + 0.6f) + 0.35f) * 3.0f) *
           (0.8f + 0.2f * fbm(along, 0.0f, 40.0f, 2, seed));
}

Plan canyonPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("canyon", {-780, -920}, {1260, 1400}, 2.5f, 151, 0.0f, 0.0f);
    plan.rimWidth = 50.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f, 50.0f});
    std::vector<float> heights(route.points.size(), kFloor);
    heights.back() = kTop; // the way out, onto the mesa
    auto course = std::make_shared<const Course>(route, heights);
    const int seed = plan.seed;
    plan.shape = [course, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        const float width = kFloorHalf + 22.0f * landing(*course, p, 40.0f, 40.0f) +
                            8.0f * fbm(p.x, p.y, 90.0f, 2, seed);
        // Sheer walls in bands of harder rock, up to the plateau.
        const float out = std::max(0.0f, n.distance - width);
        const float bands = 1.5f * std::sin(out * 0.9f + fbm(p.x, p.y, 50.0f, 2, seed + 1)) *
                            (1.0f - smooth01((out - 12.0f) / 6.0f));
        const float wall = std::min(n.height + out * 3.2f + bands * smooth01(out / 4.0f),
                                    kTop + 4.0f * fbm(p.x, p.y, 150.0f, 3, seed + 2));
        float h = n.distance < width ? n.height : std::max(n.height, wall);
        h += 0.15f * fbm(p.x, p.y, 9.0f, 2, seed + 3);
        // The stream, a hand deep, in a shallow bed with banks a truck climbs out of.
        if (n.height < kFloor + 1.0f) {
            const glm::vec2 at = course->at(n.along);
            const glm::vec2 along = course->at(n.along + 1.0f) - at;
            const float side =
                along.x * (p.y - at.y) - along.y * (p.x - at.x) < 0.0f ? -1.0f : 1.0f;
            const float u = std::abs(side * n.distance - streamOffset(n));
            h = std::min(h, -0.25f + std::max(0.0f, u - 14.0f) * 0.09f);
        }
        return h;
    };
    paintWithRim(plan, [course, seed](glm::vec2 p, float off, float height, Paint& w) {
        const CourseNear n = course->nearest(p);
        const float patch = fbm(p.x, p.y, 25.0f, 2, seed + 7) * 0.5f + 0.5f;
        const float wall = smooth01((height - n.height - 1.5f) / 3.0f) *
                           (1.0f - smooth01((n.distance - kFloorHalf - 30.0f) / 20.0f));
        const float top = smooth01((height - kTop + 6.0f) / 4.0f);
        const float wet = n.height < kFloor + 1.0f ? clay(n.along, seed) : 0.0f;
        const float floor = (1.0f - wall) * (1.0f - smooth01((n.distance - kFloorHalf) / 10.0f));
        // Red rock walls, dust and scrub on top, clay and sand on the floor.
        w = {(1.0f - off) * (1.0f - wet) + floor * 0.5f + top * 0.6f, top * 0.5f * patch,
             wet * floor * 2.5f, wall * (1.0f - top) * 2.0f + top * 0.4f};
    });
    plan.extra["propSets"] = nlohmann::json::array({{{"name", "trees"},
                                                     {"meshes", {"tree_round"}},
                                                     {"density", {{"grass", 6}}},
                                                     {"minScale", 0.6},
                                                     {"maxScale", 1.1},
                                                     {"collider", "capsule"},
                                                     {"keepOff", 9}},
                                                    {{"name", "scrub"},
                                                     {"meshes", {"bush"}},
                                                     {"density", {{"dirt", 10}, {"grass", 30}}},
                                                     {"minScale", 0.5},
                                                     {"maxScale", 1.0},
                                                     {"collider", "none"},
                                                     {"keepOff", 3}},
                                                    {{"name", "rocks"},
                                                     {"meshes", {"rock"}},
                                                     {"density", {{"rock", 24}, {"dirt", 2}}},
                                                     {"minScale", 0.7},
                                                     {"maxScale", 2.4},
                                                     {"collider", "hull"},
                                                     {"keepOff", 9}}});
    plan.extra["sun"] = {{"direction", {-0.8, 0.24, 0.35}}, {"color", {1.0, 0.66, 0.42}}};
    plan.extra["sky"] = {{"zenith", {0.22, 0.27, 0.48}},
                         {"horizon", {0.96, 0.64, 0.42}},
                         {"ground", {0.36, 0.27, 0.22}}};
    plan.extra["fog"] = {{"distance", 800}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return canyonPlan(levels); });

} // namespace mapgen
