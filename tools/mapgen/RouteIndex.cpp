/*
 * Lists each route segment in the grid cells around it once, at construction, so that a distance
 * query measures only the segments listed in the one cell holding the point.
 */
#include "RouteIndex.h"

#include <algorithm>

namespace mapgen {

RouteIndex::RouteIndex(const std::vector<Route>& routes, glm::vec2 origin, glm::vec2 size,
                       float reach)
    : origin_(origin), cell_(reach) {
    // The extra cell takes in the far edge: size 400 with reach 50 gives 9 columns, and x 400 from
    // the origin falls in column 8.
    nx_ = int(size.x / cell_) + 1;
    nz_ = int(size.y / cell_) + 1;
    cells_.resize(std::size_t(nx_) * std::size_t(nz_));
    for (const Route& r : routes)
        for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
            glm::vec2 a = r.points[i], b = r.points[i + 1];
            segments_.push_back({a, b});
            // Growing the box by reach puts a segment in the cell of any point within reach of it.
            // Segments farther off may not be listed there, so distances are dependable only up to
            // reach.
            glm::vec2 lo = glm::min(a, b) - reach, hi = glm::max(a, b) + reach;
            for (int z = cellZ(lo.y); z <= cellZ(hi.y); ++z)
                for (int x = cellX(lo.x); x <= cellX(hi.x); ++x)
                    cells_[std::size_t(z) * std::size_t(nx_) + std::size_t(x)].push_back(
                        int(segments_.size() - 1));
        }
}

float RouteIndex::distance(glm::vec2 p, float far) const {
    float best = far;
    for (int s : cells_[std::size_t(cellZ(p.y)) * std::size_t(nx_) + std::size_t(cellX(p.x))])
        best = std::min(best, segmentDistance(p, segments_[std::size_t(s)].first,
                                              segments_[std::size_t(s)].second));
    return best;
}

// Points off the map clamp to the edge cells. Segment boxes are clamped the same way, so filing
// and lookup still agree there.
int RouteIndex::cellX(float x) const {
    return std::clamp(int((x - origin_.x) / cell_), 0, nx_ - 1);
}

int RouteIndex::cellZ(float z) const {
    return std::clamp(int((z - origin_.y) / cell_), 0, nz_ - 1);
}

} // namespace mapgen
