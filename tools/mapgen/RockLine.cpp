/*
 * Shifts rock weight to grass without changing their sum, fading the shift out over the 8 m above
 * the line.
 */
#include "RockLine.h"

namespace mapgen {

void rockAbove(float line, float height, Paint& w) {
    const float low = 1.0f - smooth01((height - line) / 8.0f);
    w[1] += w[3] * low;
    w[3] *= 1.0f - low;
}

} // namespace mapgen
