/*
 * Tracks the terrain currently shown and creates a map's wear on first request.
 */
#include "platform/terrain/Terrain.h"

namespace mh {

Ref<Terrain> Terrain::shown;

TerrainWear* Terrain::wear() {
    if (map && !wear_) wear_ = std::make_shared<TerrainWear>(*map);
    return wear_.get();
}

void Terrain::onEnable() {
    shown = this;
}

void Terrain::onDisable() {
    // Another terrain enabled since then keeps its place.
    if (shown.get() == this) shown = Ref<Terrain>();
}

} // namespace mh
