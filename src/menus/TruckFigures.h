#pragma once

#include "platform/vehicle/TruckSettings.h"

#include <array>
#include <vector>

namespace mh {

/// What the shop's bars show of a truck, each 0..1 against the best truck of the shop, worked
/// out from its tuning: top speed in the top gear at the rev limit, pull in first gear at peak
/// torque per kg, tyre grip, and for mud the ground clearance with a bonus for all-wheel drive.
struct TruckFigures {
    enum Figure { Speed, Acceleration, Grip, Mud, kCount };
    std::array<float, kCount> bars{};

    /// One entry per truck, in the catalogue's order.
    static std::vector<TruckFigures> of(const std::vector<TruckSettings>& trucks);
    /// The raw figures before they are set against each other (m/s, m/s², µ, m).
    static std::array<float, kCount> raw(const TruckSettings& truck);
};

} // namespace mh
