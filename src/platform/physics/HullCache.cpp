#include "platform/physics/HullCache.h"

#include <iterator>

namespace mh::physics {

std::shared_ptr<SharedHull>
HullCache::hullFor(const std::shared_ptr<const std::vector<glm::vec3>>& points) {
    if (!points || points->size() < 4) return nullptr;
    auto& slot = hulls_[points.get()];
    if (auto live = slot.lock()) return live;
    // Hulls whose scene went: drop their slots now, so the map stays as small as the hulls in use.
    std::erase_if(hulls_,
                  [&](const auto& kv) { return kv.first != points.get() && kv.second.expired(); });
    auto hull = std::make_shared<SharedHull>();
    hull->points = points;
    for (const glm::vec3& p : *points)
        hull->shape.addPoint(btVector3(p.x, p.y, p.z), false);
    hull->shape.recalcLocalAabb();
    hull->shape.optimizeConvexHull();
    slot = hull;
    return hull;
}

} // namespace mh::physics
