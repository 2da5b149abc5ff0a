#pragma once

#include "platform/vehicle/SurfaceTable.h"
#include "platform/vehicle/TruckSettings.h"

#include <string>
#include <vector>

namespace mh {

/// The trucks of the shop and the levels, in shop order, and the surfaces they drive on, as
/// data/trucks.json and data/surfaces.json give them. Reading never fails: a file that cannot be
/// used logs one line naming it and leaves the defaults (one default truck, the built-in
/// surfaces); a bad field logs one line and keeps its default.
class TruckCatalog {
public:
    std::vector<TruckSettings> trucks{TruckSettings{}};

    /// Truck `index`; an index the catalog does not have logs an error and reads truck 0.
    const TruckSettings& at(int index) const;
    int count() const { return int(trucks.size()); }

    static TruckCatalog read(const std::string& path);
    static SurfaceTable readSurfaces(const std::string& path);

    /// Whether every value is one the simulation takes: finite and within the bounds the reader
    /// holds the files to. The defaults are, and so is all that the reader gives.
    static bool usable(const TruckSettings& truck);
    static bool usable(const SurfaceTable& surfaces);
};

} // namespace mh
