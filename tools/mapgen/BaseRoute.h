#pragma once

#include "MapPlan.h"

#include <filesystem>
#include <string>

namespace mapgen {

/// The route of a career level that leaves from the base: the career's truck start, then the
/// level's goals in driving order, read from `levels` / `file` (e.g. "career/03.json").
Route baseRoute(const std::filesystem::path& levels, const std::string& file);

} // namespace mapgen
