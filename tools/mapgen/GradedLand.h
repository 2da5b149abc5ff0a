#pragma once

#include "MapPlan.h"

#include <functional>

namespace mapgen {

/// Metres a plan raises (or lowers) the generator's ground at a point: its hills, ridges and
/// valleys.
using Land = std::function<float(glm::vec2 p)>;

/// Sets the plan's shape to `land` everywhere, with each leg of its routes cut and filled to
/// one even grade between the land's heights at the leg's ends and level from side to side,
/// blended into the land beside it over the track's shoulder, with a level pad round each goal.
/// The generator's own swell is turned off: `land` is all of it. A truck driving straight from
/// goal to goal then meets a steady climb, never a wall or a side slope.
void gradeRoutes(Plan& plan, Land land);

} // namespace mapgen
