#pragma once

#include "MapPlan.h"

namespace mapgen {

/// Bare rock only above `line` metres: below it, what the generator painted rock for standing
/// high is grass again. For plans whose own land lifts the ground well above the generator's.
void rockAbove(float line, float height, Paint& w);

} // namespace mapgen
