#pragma once

#include "platform/terrain/TerrainMap.h"

#include <nlohmann/json.hpp>
#include <string>

namespace mh {
class Scene;
} // namespace mh

namespace mh::gameplay {

/// The ground of a gameplay scene: the map that the level file names under "map" (else
/// `fallback`), read from data/maps/, as an object "Ground" whose height field and surface
/// lookup the physics and the wheels use and whose terrain the renderer draws. The map lives
/// as long as the scene; the reference is for placing the level's content on it.
const TerrainMap& ground(Scene& scene, const nlohmann::json& level, const std::string& fallback);

} // namespace mh::gameplay
