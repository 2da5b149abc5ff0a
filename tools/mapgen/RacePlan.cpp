// The race map: each track's line for the player and the opponent, a mud pit half-way along,
// a pond beside each.
#include "Plans.h"

namespace mapgen {

namespace {

Plan racePlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("race", {-1850, -200}, {3700, 820}, 2.5f, 37, 16.0f, 30.0f);
    nlohmann::json race = readJson(levels / "race.json");
    for (const nlohmann::json& track : race["tracks"]) {
        for (const char* who : {"player", "opponent"}) {
            Route r;
            r.points.push_back(xz(track[who]["position"]));
            for (const nlohmann::json& p : track["waypoints"])
                r.points.push_back(xz(p));
            plan.routes.push_back(r);
        }
        const nlohmann::json& w = track["waypoints"];
        plan.mudPits.push_back(
            {xz(w[w.size() / 2 - 1]) * 0.5f + xz(w[w.size() / 2]) * 0.5f, 9.0f, 0.35f});
    }
    for (int i = 0; i < 9; ++i)
        plan.ponds.push_back({{float(i - 4) * 400.0f + 70.0f, 150.0f}, 28.0f, 3.0f});
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return racePlan(levels); });

} // namespace mapgen
