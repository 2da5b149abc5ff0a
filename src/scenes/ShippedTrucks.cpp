/*
 * Loads the truck catalogue once and hands out the same object from then on.
 */
#include "scenes/ShippedTrucks.h"

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace mh {

const TruckCatalog& shippedTrucks() {
    static const TruckCatalog catalog = [] {
        const auto dir = AssetPaths::dataDirectory();
        if (dir.empty()) {
            Log::error("There is no data folder to read the trucks from; a default truck drives.");
            return TruckCatalog{};
        }
        // Skipped when there is no data folder, so the current surface table is then left as it
        // was.
        SurfaceTable::setCurrent(TruckCatalog::readSurfaces((dir / "surfaces.json").string()));
        return TruckCatalog::read((dir / "trucks.json").string());
    }();
    return catalog;
}

} // namespace mh
