// The free-roam map: one long loop through its checkpoints, spokes out to its start points.
#include "Plans.h"

namespace mapgen {

namespace {

Plan freePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("free", {-450, -450}, {900, 900}, 2.0f, 41, 12.0f, 24.0f);
    nlohmann::json free = readJson(levels / "free.json");
    // The checkpoints in the order they stand, from the first start point, as one long loop.
    Route loop;
    loop.points.push_back(xz(free["spawnPoints"][0]["position"]));
    for (const nlohmann::json& p : free["checkpoints"])
        loop.points.push_back(xz(p));
    plan.routes.push_back(loop);
    for (const nlohmann::json& s : free["spawnPoints"]) {
        Route spoke;
        spoke.points = {{0, 0}, xz(s["position"])};
        plan.routes.push_back(spoke);
    }
    plan.mudPits = {{{-60, -120}, 10, 0.35f}, {{130, 60}, 9, 0.3f}};
    plan.ponds = {{{34, 88}, 18, 2.5f},
                  {{-70, 112}, 22, 2.5f},
                  {{50, 80}, 28, 2.5f},
                  {{-120, 0}, 36, 3.0f},
                  {{180, -180}, 50, 3.5f}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return freePlan(levels); });

} // namespace mapgen
