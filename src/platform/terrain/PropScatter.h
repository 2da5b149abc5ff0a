#pragma once

#include "platform/terrain/TerrainMap.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// One prop a map's prop sets grow: which set and which of its meshes, standing on the ground.
struct PropPlacement {
    std::uint32_t set;  // into the map's propSets
    std::uint32_t mesh; // into that set's meshes
    glm::vec3 position;
    float yaw;   // degrees about up
    float scale; // uniform
};

/// Spreads a map's prop sets over its ground: each set as thick as its density on the materials
/// under each spot, none in water or within its keep-off distance of a route's edge. The map's
/// seed alone decides where, so a map looks the same on every run.
class PropScatter {
public:
    /// `densityScale` (0..1, the graphics setting) thins every set evenly.
    static std::vector<PropPlacement> place(const TerrainMap& map, float densityScale = 1.0f);
};

} // namespace mh
