#pragma once

#include "MapPlan.h"

#include <filesystem>

namespace mapgen {

/// Builds the plan's ground and writes map.json, height.png and material.png under
/// maps/NAME/; false when a file could not be written.
bool writeMap(const Plan& plan, const std::filesystem::path& maps);

} // namespace mapgen
