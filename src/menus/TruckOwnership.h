#pragma once

namespace mh {

/// How each of the shop's five trucks is had, as the store records it: the first is owned from
/// the start, the second comes with the video button and is never sold, the others are bought
/// with coins. Everything that shows a truck's state (the shop's buttons, its card and row, the
/// house advert) asks here, so they never disagree.
class TruckOwnership {
public:
    static constexpr int kTrucks = 5;
    /// The truck every player has; the shop writes its key when it opens.
    static constexpr int kFirstTruck = 0;
    /// The truck the video button makes available.
    static constexpr int kVideoTruck = 1;

    /// Its key ("BusStatus" + (truck + 1)) holds 1: bought, or the first truck.
    static bool owned(int truck);
    /// The first truck, one owned, or the video truck once its video has been watched: it may
    /// be driven.
    static bool available(int truck);
    static bool soldForCoins(int truck) { return truck != kVideoTruck; }
};

} // namespace mh
