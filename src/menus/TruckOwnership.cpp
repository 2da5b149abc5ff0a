#include "menus/TruckOwnership.h"

#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <array>

namespace mh {
namespace {

// Made once: the shop's card and row ask every frame.
const std::array<PrefKey, TruckOwnership::kTrucks>& ownershipKeys() {
    static const std::array<PrefKey, TruckOwnership::kTrucks> keys{
        prefkeys::BusStatus.withSuffix("1"), prefkeys::BusStatus.withSuffix("2"),
        prefkeys::BusStatus.withSuffix("3"), prefkeys::BusStatus.withSuffix("4"),
        prefkeys::BusStatus.withSuffix("5")};
    return keys;
}

} // namespace

bool TruckOwnership::owned(int truck) {
    if (truck < 0 || truck >= kTrucks) return false;
    return Prefs::getInt(ownershipKeys()[static_cast<std::size_t>(truck)]) == 1;
}

bool TruckOwnership::available(int truck) {
    if (truck == kFirstTruck || owned(truck)) return true;
    // The bare key's 2: the video button has been pressed.
    return truck == kVideoTruck && Prefs::getInt(prefkeys::BusStatus) == 2;
}

} // namespace mh
