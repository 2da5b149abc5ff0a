#pragma once

#include "platform/vehicle/PursuitDriver.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mh::gameplay {

/// One race opponent as the race file sets it: the truck it drives and how boldly it drives.
struct OpponentSettings {
    int truck = 0;
    PursuitSettings pace;
};

/// The `count` opponents listed under "opponents" in `data` (of the file named `file`), easiest
/// first. Each entry names a "truck" of the shop's `trucks` and may set "cruiseSpeed",
/// "cornerAcceleration" and "braking"; a missing entry drives truck i at the traffic car's own
/// pace, and a bad value logs one line and keeps its default.
std::vector<OpponentSettings> readOpponents(const std::string& file, const nlohmann::json& data,
                                            int count, int trucks);

} // namespace mh::gameplay
