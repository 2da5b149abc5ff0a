#pragma once

#include "platform/core/Component.h"
#include "platform/terrain/TerrainMap.h"

#include <memory>

namespace mh {

/// The ground of a scene: the renderer draws this map, and the TerrainCollider beside it on
/// the same object carries its heights and surface lookup to the physics.
class Terrain : public Component {
    MH_COMPONENT(Terrain)

    std::shared_ptr<const TerrainMap> map;
};

} // namespace mh
