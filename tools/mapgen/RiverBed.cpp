#include "RiverBed.h"

#include <algorithm>
#include <limits>

namespace mapgen {

float RiverBed::carve(glm::vec2 p, float off, float height) const {
    float d = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        d = std::min(d, segmentDistance(p, line[i], line[i + 1]));
    // The ford reaches well beyond the worn track: a truck that swung wide out of its last
    // goal still wades it.
    const float wild = smooth01((off - 0.5f) / 0.5f);
    const float bed = -glm::mix(fordDepth, depth, wild);
    const float grade = glm::mix(fordBank, bank, wild);
    return std::min(height, bed + grade * std::max(0.0f, d - halfWidth));
}

} // namespace mapgen
