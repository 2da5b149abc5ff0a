#pragma once

#include <compare>
#include <cstdint>

namespace mh {

/// A signed duration in 100 ns ticks. Arithmetic saturates at the ends of the range
/// instead of wrapping, so a runaway sum can never turn a long wait into a negative one.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// Rounded to the nearest tick; NaN gives zero, values beyond the range saturate.
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);

    constexpr std::int64_t ticks() const { return ticks_; }

    // Components truncate toward zero and carry the span's sign: -1 h 30 min is -1 and -30.
    constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int milliseconds() const {
        return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
    }

    double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

} // namespace mh
