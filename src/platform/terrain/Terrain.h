#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/terrain/TerrainMap.h"
#include "platform/terrain/TerrainWear.h"

#include <memory>

namespace mh {

/// The ground of a scene: the renderer draws this map, and the TerrainCollider beside it on
/// the same object carries its heights and surface lookup to the physics.
class Terrain : public Behaviour {
    MH_COMPONENT(Terrain)

    std::shared_ptr<const TerrainMap> map;
    /// The tracks worn into the map this run, made when first asked for; null without a map.
    TerrainWear* wear();

    /// The terrain last shown, so the renderer finds it without searching the scene each frame.
    static Ref<Terrain> shown;

    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<TerrainWear> wear_; // shared by copies of the object, as the map is
};

} // namespace mh
