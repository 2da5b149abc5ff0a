#pragma once

#include "rewards/CloudClock.h"

#include <string>
#include <vector>

namespace mh {

/// Where the reward components take their time from, for the whole run. The rewards panel
/// copies these into its components when the main menu is built; the command line sets them.
struct RewardSettings {
    /// Web time sources, tried in order.
    std::vector<CloudClock> cloudClocks = defaultCloudClocks();
    /// The device clock instead of the web (no network at all).
    bool useDeviceClock = false;

    /// The settings of this run.
    static RewardSettings& current();
    /// Two public world-time services whose answers match their patterns.
    static std::vector<CloudClock> defaultCloudClocks();
    /// Replaces the sources by these addresses, read with the default pattern; an empty list
    /// keeps the sources as they are.
    void setTimeSources(const std::vector<std::string>& urls);
};

} // namespace mh
