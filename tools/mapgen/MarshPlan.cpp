// The peat marsh of career level 13: a wide flat bog a hand above the water, ringed by low
// moorland. The track is churned mud from end to end, broken only by the firm hummocks the
// checkpoints stand on; it wades the open pools on three legs, and reeds crowd its edges.
#include "CareerCourse.h"
#include "Plans.h"

#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 13, kStartPoint = 2;
constexpr float kBog = 0.3f;     // m, the bog's surface over the water
constexpr float kHummock = 0.9f; // m, the firm ground round the start and each checkpoint
// Legs that wade an open pool half-way along (leg i runs from point i of the course).
constexpr std::size_t kPoolLegs[] = {1, 3, 5};

Plan marshPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("marsh", {-580, -280}, {1300, 980}, 2.5f, 131, 0.0f, 0.0f);
    plan.rimWidth = 50.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f});
    std::vector<Spot> pools;
    for (std::size_t leg : kPoolLegs)
        if (leg + 1 < route.points.size())
            pools.push_back(
                {glm::mix(route.points[leg], route.points[leg + 1], 0.5f), 26.0f, 0.22f});
    auto course = std::make_shared<const Course>(route, std::vector<float>(route.points.size()));
    const int seed = plan.seed;
    plan.shape = [course, pools, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        const float hummock = landing(*course, p, 22.0f, 14.0f);
        // Tussocks on the bog, dark water between them away from the track.
        const float tussock = 0.12f * fbm(p.x, p.y, 6.0f, 2, seed);
        const float open = fbm(p.x, p.y, 70.0f, 3, seed + 1);
        const float wild = smooth01((n.distance - 24.0f) / 30.0f);
        float h =
            kBog + tussock * (1.0f - 0.7f * (1.0f - wild)) - wild * smooth01(open * 4.0f) * 0.9f;
        h = glm::mix(h, kHummock, hummock);
        for (const Spot& s : pools)
            h = glm::mix(h, -s.depth, 1.0f - smooth01((glm::length(p - s.at) - s.radius) / 12.0f));
        // Moorland rising all round, well clear of the track.
        const float moor = smooth01((n.distance - 140.0f) / 200.0f);
        return h + moor * (4.0f + 14.0f * (fbm(p.x, p.y, 200.0f, 3, seed + 2) * 0.5f + 0.5f));
    };
    paintWithRim(plan, [course, seed](glm::vec2 p, float off, float height, Paint& w) {
        const CourseNear n = course->nearest(p);
        const float hummock = landing(*course, p, 20.0f, 10.0f);
        const float patch = fbm(p.x, p.y, 20.0f, 2, seed + 7) * 0.5f + 0.5f;
        const float moor = smooth01((height - 1.5f) / 3.0f);
        // Mud on the track and the bog beside it, grass on the hummocks and the moor, peat hags
        // of bare earth between.
        const float mud = (1.0f - moor) * (1.0f - hummock) *
                          std::max(1.0f - off, 0.35f + 0.5f * patch) *
                          (1.0f - 0.5f * smooth01((n.distance - 30.0f) / 40.0f));
        w = {0.15f * patch + hummock * 0.3f, (1.0f - mud) * (0.6f + 0.4f * patch), mud * 2.0f,
             moor * smooth01((patch - 0.7f) * 5.0f)};
    });
    // Reeds (the bushes) thick in the bog, a few stunted trees on the moor.
    plan.extra["propSets"] = nlohmann::json::array({{{"name", "trees"},
                                                     {"meshes", {"tree_pine", "tree_round"}},
                                                     {"density", {{"grass", 4}}},
                                                     {"minScale", 0.5},
                                                     {"maxScale", 0.9},
                                                     {"collider", "capsule"},
                                                     {"keepOff", 9}},
                                                    {{"name", "reeds"},
                                                     {"meshes", {"bush"}},
                                                     {"density", {{"mud", 60}, {"grass", 20}}},
                                                     {"minScale", 0.6},
                                                     {"maxScale", 1.2},
                                                     {"collider", "none"},
                                                     {"keepOff", 2}},
                                                    {{"name", "rocks"},
                                                     {"meshes", {"rock"}},
                                                     {"density", {{"rock", 20}}},
                                                     {"minScale", 0.6},
                                                     {"maxScale", 1.6},
                                                     {"collider", "hull"},
                                                     {"keepOff", 9}},
                                                    {{"name", "grass"},
                                                     {"meshes", {"grass_tuft"}},
                                                     {"density", {{"grass", 160}, {"mud", 40}}},
                                                     {"collider", "none"},
                                                     {"keepOff", 2}}});
    plan.extra["sun"] = {{"direction", {-0.7, 0.35, 0.4}}, {"color", {0.95, 0.8, 0.6}}};
    plan.extra["sky"] = {
        {"zenith", {0.38, 0.44, 0.5}}, {"horizon", {0.7, 0.7, 0.62}}, {"ground", {0.3, 0.3, 0.25}}};
    plan.extra["fog"] = {{"distance", 420}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return marshPlan(levels); });

} // namespace mapgen
