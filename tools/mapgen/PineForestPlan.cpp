// The pine forest of career level 5: a track that loops over wooded hills through the pines,
// with soft black mud where the forest floor stays wet.
#include "BaseRoute.h"
#include "GradedLand.h"
#include "Plans.h"
#include "RockLine.h"
#include "RouteFrame.h"

namespace mapgen {
namespace {

nlohmann::json forest() {
    using nlohmann::json;
    return json::array({{{"name", "pines"},
                         {"meshes", {"tree_pine", "tree_pine", "tree_round"}},
                         {"density", {{"grass", 22}, {"dirt", 3}}},
                         {"minScale", 0.9},
                         {"maxScale", 1.6},
                         {"collider", "capsule"},
                         {"keepOff", 16}},
                        {{"name", "bushes"},
                         {"meshes", {"bush"}},
                         {"density", {{"grass", 35}, {"mud", 6}}},
                         {"collider", "none"},
                         {"keepOff", 2}},
                        {{"name", "rocks"},
                         {"meshes", {"rock"}},
                         {"density", {{"rock", 20}, {"grass", 3}}},
                         {"minScale", 0.6},
                         {"maxScale", 1.6},
                         {"collider", "hull"},
                         {"keepOff", 16}},
                        {{"name", "grass"},
                         {"meshes", {"grass_tuft"}},
                         {"density", {{"grass", 40}}},
                         {"collider", "none"},
                         {"keepOff", 3}}});
}

Plan pineForestPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("pine-forest", {}, {}, 3.0f, 105, 0.0f, 8.0f);
    const Route route = baseRoute(levels, "career/05.json");
    plan.routes.push_back(route);
    frameRoutes(plan, 150.0f);
    plan.rimWidth = 120.0f; // a long rise at the edge, so it reads as hills, not a wall
    const int seed = plan.seed;
    gradeRoutes(plan, [seed](glm::vec2 p) {
        return 16.0f * (fbm(p.x, p.y, 300.0f, 3, seed) * 0.5f + 0.5f);
    });
    // A wet hollow half-way along every leg.
    for (std::size_t leg = 0; leg + 1 < route.points.size(); ++leg)
        plan.mudPits.push_back(
            {glm::mix(route.points[leg], route.points[leg + 1], 0.5f), 10.0f, 0.35f});
    // The forest floor is grass under the trees however high the hills rise.
    plan.paint = [](glm::vec2, float, float height, Paint& w) { rockAbove(40.0f, height, w); };
    plan.extra["propSets"] = forest();
    plan.extra["fog"] = {{"distance", 420}};
    plan.extra["sky"] = {{"zenith", {0.32, 0.46, 0.62}},
                         {"horizon", {0.62, 0.7, 0.7}},
                         {"ground", {0.2, 0.24, 0.17}}};
    plan.extra["sun"] = {{"direction", {-0.6, 0.55, -0.5}}, {"color", {1.0, 0.9, 0.74}}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return pineForestPlan(levels); });

} // namespace mapgen
