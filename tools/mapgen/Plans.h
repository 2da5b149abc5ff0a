#pragma once

#include "MapPlan.h"

#include <filesystem>
#include <functional>
#include <vector>

// The plans of all maps. Each *Plan.cpp adds its own at start-up, so a new map is a new file:
//   const bool added = mapgen::addPlan([](const std::filesystem::path& levels) { ... });
namespace mapgen {

/// Makes one map's plan from the level files under `levels` that stand on it.
using PlanMaker = std::function<Plan(const std::filesystem::path& levels)>;

/// Adds a plan to those the generator writes; true, for a file's static initialiser.
bool addPlan(PlanMaker maker);
const std::vector<PlanMaker>& allPlans();

} // namespace mapgen
