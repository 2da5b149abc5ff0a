#pragma once

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mh::physics {

/// One hull, built from one list of points, for every collider that shares the list.
struct SharedHull {
    std::shared_ptr<const std::vector<glm::vec3>> points; // keeps the list's address taken
    btConvexHullShape shape;
};

/// The world's hulls by point list: a field of rocks cut from a few meshes builds a few hulls,
/// not one per rock. A hull lives as long as an entry holds it, so it goes with its scene.
class HullCache {
public:
    /// The hull around `points`, built on first use; null for fewer than four points.
    std::shared_ptr<SharedHull>
    hullFor(const std::shared_ptr<const std::vector<glm::vec3>>& points);

private:
    std::unordered_map<const std::vector<glm::vec3>*, std::weak_ptr<SharedHull>> hulls_;
};

} // namespace mh::physics
