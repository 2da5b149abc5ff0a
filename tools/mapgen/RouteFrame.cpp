/*
 * Derives a plan's origin and size from its route points, so the routes must be in the plan before
 * this runs.
 */
#include "RouteFrame.h"

#include <cmath>
#include <limits>

namespace mapgen {

void frameRoutes(Plan& plan, float margin) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Route& r : plan.routes)
        for (glm::vec2 p : r.points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    const float step = plan.spacing * 10.0f;
    // Both edges snap outward: with spacing 2.5 the step is 25, so edges at -160 and 160 become
    // -175 and 175, a size of 350.
    plan.origin = glm::floor((lo - margin) / step) * step;
    plan.size = glm::ceil((hi + margin) / step) * step - plan.origin;
}

} // namespace mapgen
