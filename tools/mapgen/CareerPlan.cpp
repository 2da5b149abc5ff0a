// The career's map: every level's route from its start point through its goals, worn into
// rolling hills, with mud pits along some and ponds beside.
#include "Plans.h"

namespace mapgen {
namespace {

/// The truck's start point of career level L (1-based), as the career setup places it.
int careerStartPoint(int level) {
    static const int table[25] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, -1, 1,  1, 2,
                                  3,  4,  5,  6,  7,  0,  8,  -1, 9, 10, 11, 12};
    return level >= 1 && level <= 25 ? table[level - 1] : -1;
}

void careerRoutes(Plan& plan, const std::filesystem::path& levels) {
    nlohmann::json career = readJson(levels / "career.json");
    glm::vec2 start = xz(career["truckStart"]["position"]);
    const std::vector<nlohmann::json> list = levelList(levels, career["levels"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (mapOf(list[i], career) != plan.name) continue; // on a map of its own
        Route r;
        int s = careerStartPoint(int(i) + 1);
        r.points.push_back(s >= 0 ? xz(career["spawnpoints"][std::size_t(s)]["position"]) : start);
        addGoals(r, list[i]);
        if (r.points.size() > 1) plan.routes.push_back(r);
    }
    nlohmann::json main = readJson(levels / "mainlevel.json");
    for (const nlohmann::json& level : main["levels"]) {
        Route r;
        r.points.push_back(xz(level["start"]["position"]));
        addGoals(r, level);
        if (r.points.size() > 1) plan.routes.push_back(r);
    }
}

/// Mud pits a third of the way along some career routes, where they slow but never trap.
void careerMud(Plan& plan) {
    for (std::size_t i = 0; i < plan.routes.size(); i += 3) {
        const Route& r = plan.routes[i];
        if (r.points.size() < 3) continue;
        glm::vec2 a = r.points[1], b = r.points[2];
        plan.mudPits.push_back({glm::mix(a, b, 0.5f), 7.0f, 0.3f});
    }
}

Plan careerPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("career", {-700, -600}, {1400, 1200}, 2.0f, 23, 14.0f, 26.0f);
    careerRoutes(plan, levels);
    careerMud(plan);
    plan.ponds = {{{75, 60}, 26, 2.5f},
                  {{-90, 170}, 34, 3.0f},
                  {{-200, -60}, 40, 3.0f},
                  {{240, 250}, 45, 3.0f}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return careerPlan(levels); });

} // namespace mapgen
