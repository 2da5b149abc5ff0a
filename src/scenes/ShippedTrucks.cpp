#include "scenes/ShippedTrucks.h"

#include "platform/render/AssetPaths.h"

namespace mh {

const TruckCatalog& shippedTrucks() {
    static const TruckCatalog catalog = [] {
        const auto dir = AssetPaths::dataDirectory();
        SurfaceTable::setCurrent(TruckCatalog::readSurfaces((dir / "surfaces.json").string()));
        return TruckCatalog::read((dir / "trucks.json").string());
    }();
    return catalog;
}

} // namespace mh
