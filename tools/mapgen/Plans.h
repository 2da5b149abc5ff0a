#pragma once

#include "MapPlan.h"

#include <filesystem>

// Each map's plan, from the level files under `levels` that stand on it.
namespace mapgen {

Plan testgroundPlan();
Plan careerPlan(const std::filesystem::path& levels);
Plan racePlan(const std::filesystem::path& levels);
Plan freePlan(const std::filesystem::path& levels);

} // namespace mapgen
