#pragma once

#include "MapPlan.h"

namespace mapgen {

/// Frames the plan's map round its routes: their bounds and `margin` metres beyond on every
/// side (room for the rim and for what stands beside the tracks), on whole samples.
void frameRoutes(Plan& plan, float margin);

} // namespace mapgen
