/*
 * Joins the career's truck start to one level file's goals, so the start is the first point.
 */
#include "BaseRoute.h"

namespace mapgen {

Route baseRoute(const std::filesystem::path& levels, const std::string& file) {
    const nlohmann::json career = readJson(levels / "career.json");
    Route r;
    r.points.push_back(xz(career["truckStart"]["position"]));
    addGoals(r, readJson(levels / file));
    return r;
}

} // namespace mapgen
