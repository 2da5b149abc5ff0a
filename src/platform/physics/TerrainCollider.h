#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Surface.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace mh {

/// A height field, static like the mesh collider. The grid spans from the object's origin to
/// (size.x, size.y) on its x and z axes; (*heights)[z * samplesX + x] is the height of one sample.
class TerrainCollider : public Collider {
    MH_COMPONENT(TerrainCollider)

    int samplesX = 2;
    int samplesZ = 2;
    glm::vec2 size{10.0f, 10.0f};
    /// Shared with whoever else keeps them (the map), and read in place by the simulation.
    std::shared_ptr<const std::vector<float>> heights;
    /// What the ground is made of at each point, for the wheels; owned by the terrain that fills
    /// this collider. Without one the ground counts as the collider's own surface.
    const SurfaceMap* surfaceMap = nullptr;
};

} // namespace mh
