#include "rewards/RewardSettings.h"

namespace mh {

RewardSettings& RewardSettings::current() {
    static RewardSettings settings;
    return settings;
}

std::vector<CloudClock> RewardSettings::defaultCloudClocks() {
    return {
        // Answers "datetime": "2024-05-01T13:45:30.123456+00:00".
        {"WorldTimeApi", "https://worldtimeapi.org/api/timezone/Etc/UTC",
         std::string(kDefaultTimeFormat)},
        // Answers "currentDateTime": "2024-05-01T13:45Z", to the minute; the lookup adds the
        // device's seconds.
        {"WorldClockApi", "http://worldclockapi.com/api/json/utc/now", "yyyy-MM-dd'T'HH:mmzzz"},
    };
}

void RewardSettings::setTimeSources(const std::vector<std::string>& urls) {
    if (urls.empty()) return;
    cloudClocks.clear();
    for (const auto& url : urls)
        cloudClocks.push_back({url, url, std::string(kDefaultTimeFormat)});
}

} // namespace mh
