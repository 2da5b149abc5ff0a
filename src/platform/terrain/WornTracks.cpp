/*
 * Rasterises route polylines into a grid that holds, per cell, the distance to the nearest route.
 * The constructor stamps each segment, and stamping keeps the smaller distance, so crossing routes
 * merge in any order. Wear is not stored: at() derives it from the distance on each call.
 */
#include "platform/terrain/WornTracks.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace mh {
namespace {

// In route widths from a route's middle: worn through to here, and unworn from here on (the
// dirt and the shoulder it fades out over).
constexpr float kFullyWorn = 1.0f;
constexpr float kUnworn = 2.5f;

float smooth01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

WornTracks::WornTracks(const MapSettings& s, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), origin_(s.origin),
      cell_(s.size / glm::vec2(float(std::max(width, 1)), float(std::max(height, 1)))),
      reach_(s.routeWidth * kUnworn),
      distance_(std::size_t(width_) * std::size_t(height_), std::numeric_limits<float>::max()) {
    // Negated so that a NaN width stops here too; at() repeats the test and answers 0.
    if (!(reach_ > 0.0f)) return;
    for (const auto& route : s.routes) {
        // A single point has no segment, so it is stamped as one of zero length and wears a round
        // spot.
        if (route.size() == 1) stamp(route[0], route[0]);
        for (std::size_t k = 1; k < route.size(); ++k)
            stamp(route[k - 1], route[k]);
    }
}

void WornTracks::stamp(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 lo = (glm::min(a, b) - reach_ - origin_) / cell_;
    const glm::vec2 hi = (glm::max(a, b) + reach_ - origin_) / cell_;
    const int x0 = std::max(0, int(std::floor(lo.x))), x1 = std::min(width_ - 1, int(hi.x));
    const int y0 = std::max(0, int(std::floor(lo.y))), y1 = std::min(height_ - 1, int(hi.y));
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 at = origin_ + (glm::vec2(float(x), float(y)) + 0.5f) * cell_;
            // Nearest point along the segment, held to its ends; zero length would divide by zero.
            const float t =
                length2 > 0.0f ? std::clamp(glm::dot(at - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
            float& d = distance_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            d = std::min(d, glm::length(at - (a + ab * t)));
            any_ = any_ || d < reach_;
        }
}

float WornTracks::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !(reach_ > 0.0f)) return 0.0f;
    const float d = distance_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    const float full = reach_ * (kFullyWorn / kUnworn);
    // With a route width of 4, reach_ is 10 and full is 4, so a distance of 7 gives 0.5. Unstamped
    // cells hold the largest float and clamp to 0.
    return 1.0f - smooth01((d - full) / (reach_ - full));
}

} // namespace mh
