#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mh {

/// The answer of a world-time service, read by member name. Only `currentDateTime` and
/// `datetime` are used; the others are kept for the services that send them.
struct CloudClockResult {
    std::string datetime;
    std::string currentDateTime;
    std::string utcOffset;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    double currentFileTime = 0;
    std::string ordinalDate;
    std::string serviceResponse;

    /// Reads a JSON object. Absent and null members stay empty; text that is not JSON, a value
    /// that is not an object, or a known member of another type gives nullopt and, in `error`,
    /// the reason.
    static std::optional<CloudClockResult> fromJson(std::string_view text, std::string& error);

    /// `currentDateTime`, or `datetime` when that is empty.
    const std::string& dateTimeText() const;
};

} // namespace mh
