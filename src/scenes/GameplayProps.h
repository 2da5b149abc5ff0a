#pragma once

#include "platform/terrain/TerrainMap.h"

namespace mh {
class Scene;
} // namespace mh

namespace mh::gameplay {

/// The map's scattered props as one object "Scatter": all of them drawn as one field, and the
/// solid ones (those whose set declares a collider) as static colliders under it. The graphics
/// setting's scatter density thins them.
void scatter(Scene& scene, const TerrainMap& map);

} // namespace mh::gameplay
