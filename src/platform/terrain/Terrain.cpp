#include "platform/terrain/Terrain.h"

namespace mh {

Ref<Terrain> Terrain::shown;

void Terrain::onEnable() {
    shown = this;
}

void Terrain::onDisable() {
    if (shown.get() == this) shown = Ref<Terrain>();
}

} // namespace mh
