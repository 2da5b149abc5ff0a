#pragma once

#include "platform/store/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace mh {

/// Wall-clock fields of a date-time; `fraction` is the part of the second in 100 ns ticks.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;

    bool operator==(const CivilTime&) const = default;
};

/// A moment in the device's local time, to 100 ns. It keeps the UTC instant plus the local
/// offset in force at that instant (read from the C library's zone when the value is made), so
/// conversions stay exact across daylight-saving changes: the two 02:30s of a fall-back night
/// are different values, and differences are real elapsed time. Values lie between
/// 0001-01-01T00:00:00 and 9999-12-31T23:59:59.9999999 UTC; arithmetic clamps to that range.
class DateTime {
public:
    /// 9999-12-31T23:59:59.9999999 in ticks since 0001-01-01T00:00:00.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// 0001-01-01T00:00:00 UTC, offset zero: a placeholder, not a time anyone saw.
    DateTime() = default;

    static DateTime fromUtcTicks(std::int64_t utcTicks);
    static DateTime fromSystemTime(std::chrono::system_clock::time_point time);
    /// A wall-clock time of the device's zone; nullopt for fields outside the calendar. A time
    /// skipped by a spring-forward change resolves to the later side (02:30 becomes 03:30).
    static std::optional<DateTime> fromLocal(const CivilTime& local);
    /// A wall-clock time at a given offset from UTC (at most 14 h either way), seen locally.
    static std::optional<DateTime> fromOffset(const CivilTime& wallClock, int offsetMinutes);

    /// Local wall-clock ticks since 0001-01-01T00:00:00.
    std::int64_t ticks() const { return utcTicks_ + offsetTicks(); }
    std::int64_t utcTicks() const { return utcTicks_; }
    /// Local time minus UTC at this instant, in whole minutes.
    int offsetMinutes() const { return offsetMinutes_; }

    CivilTime civil() const;
    int year() const { return civil().year; }
    int month() const { return civil().month; }
    int day() const { return civil().day; }
    int hour() const { return civil().hour; }
    int minute() const { return civil().minute; }
    int second() const { return civil().second; }

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    /// Adds whole 24 h periods of elapsed time, so across a clock change the hour shifts.
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(const DateTime& other) const {
        return TimeSpan::fromTicks(utcTicks_ - other.utcTicks_);
    }

    bool operator==(const DateTime& other) const { return utcTicks_ == other.utcTicks_; }
    auto operator<=>(const DateTime& other) const { return utcTicks_ <=> other.utcTicks_; }

private:
    DateTime(std::int64_t utcTicks, int offsetMinutes)
        : utcTicks_(utcTicks), offsetMinutes_(offsetMinutes) {}

    std::int64_t offsetTicks() const { return offsetMinutes_ * TimeSpan::kTicksPerMinute; }

    std::int64_t utcTicks_ = 0;
    int offsetMinutes_ = 0;
};

} // namespace mh
