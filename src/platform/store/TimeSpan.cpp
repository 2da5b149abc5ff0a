/*
 * Builds spans from floating-point units and adds or subtracts them in whole ticks. The factories
 * share fromUnits, and every result that leaves the 64-bit range is clamped to kMin or kMax.
 */
#include "platform/store/TimeSpan.h"

#include <cmath>
#include <limits>

namespace mh {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TimeSpan fromUnits(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) return {};
    // For example, 1.5 seconds is 1.5 * 10,000,000 = 15,000,000 ticks.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it would overflow the cast.
    if (ticks >= 9223372036854775808.0) return TimeSpan::fromTicks(kMax);
    // -2^63 itself fits the integer, so only values below it are clamped.
    if (ticks < -9223372036854775808.0) return TimeSpan::fromTicks(kMin);
    return TimeSpan::fromTicks(static_cast<std::int64_t>(ticks));
}

} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return fromUnits(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::fromMinutes(double minutes) {
    return fromUnits(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::fromHours(double hours) {
    return fromUnits(hours, kTicksPerHour);
}
TimeSpan TimeSpan::fromDays(double days) {
    return fromUnits(days, kTicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of one tells which
    // end was passed.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
        return TimeSpan(other.ticks_ > 0 ? kMax : kMin);
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // A difference overflows only with operands on opposite sides; taking away a negative span
    // moves up, hence kMax.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        return TimeSpan(other.ticks_ < 0 ? kMax : kMin);
    return TimeSpan(difference);
}

} // namespace mh
