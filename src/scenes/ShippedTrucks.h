#pragma once

#include "platform/vehicle/TruckCatalog.h"

namespace mh {

/// The trucks of data/trucks.json, read on first use; reading them also puts the surfaces of
/// data/surfaces.json under every wheel.
const TruckCatalog& shippedTrucks();

} // namespace mh
