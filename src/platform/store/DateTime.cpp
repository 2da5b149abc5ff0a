/*
 * Turns calendar fields, system time and tick counts into DateTime values and back. The ways to
 * make a value here end in fromUtcTicks, which clamps the instant and looks up the device zone's
 * offset for it, so a time given with a foreign offset is still shown locally. Local fields need a
 * search in fromLocal, because the offset depends on the instant being sought. civil() goes the
 * other way, from local ticks to fields.
 */
#include "platform/store/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <date/date.h>

namespace mh {
namespace {

constexpr date::sys_days kFirstDay = date::year{1} / date::January / 1;
// 719,162 days from 0001-01-01 to 1970-01-01, at 864,000,000,000 ticks each.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int kMaxOffsetMinutes = 14 * 60;

// Rounds down where plain division rounds towards zero: -1 tick over a day gives -1, not 0, so
// times before 1970 fall in the right second and negative tick counts in the right day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/// The device zone's offset at a UTC instant. Old local mean times carry seconds; they are
/// rounded so every local time stays writable in the +hh:mm text form.
int localOffsetMinutes(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(floorDiv(utcTicks - kUnixEpochTicks, TimeSpan::kTicksPerSecond));
    std::tm fields{};
    if (!localtime_r(&seconds, &fields)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(fields.tm_gmtoff) / 60.0));
}

bool isValid(const CivilTime& t) {
    // Ranges first: the calendar types keep only a byte, so 257 would pass as month 1.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
        return false;
    const date::year_month_day ymd{date::year{t.year}, date::month{static_cast<unsigned>(t.month)},
                                   date::day{static_cast<unsigned>(t.day)}};
    // ok() refuses a day the month lacks, such as 30 February; second 60 is refused too.
    return ymd.ok() && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59 && t.fraction >= 0 &&
           t.fraction < TimeSpan::kTicksPerSecond;
}

/// Ticks since 0001-01-01 of valid fields, with no zone applied.
std::int64_t wallClockTicks(const CivilTime& t) {
    const date::sys_days day = date::year{t.year} / date::month{static_cast<unsigned>(t.month)} /
                               date::day{static_cast<unsigned>(t.day)};
    return (day - kFirstDay).count() * TimeSpan::kTicksPerDay + t.hour * TimeSpan::kTicksPerHour +
           t.minute * TimeSpan::kTicksPerMinute + t.second * TimeSpan::kTicksPerSecond + t.fraction;
}

std::int64_t clampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

bool inRange(std::int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::kMaxTicks;
}

} // namespace

DateTime DateTime::fromUtcTicks(std::int64_t utcTicks) {
    const std::int64_t ticks = clampTicks(utcTicks);
    return DateTime(ticks, localOffsetMinutes(ticks));
}

DateTime DateTime::fromSystemTime(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // floor keeps a time before 1970 from rounding up to a later tick.
    return fromUtcTicks(kUnixEpochTicks +
                        std::chrono::floor<Ticks>(time.time_since_epoch()).count());
}

std::optional<DateTime> DateTime::fromLocal(const CivilTime& local) {
    if (!isValid(local)) return std::nullopt;
    const std::int64_t wall = wallClockTicks(local);
    auto utcAt = [wall](int offset) { return wall - offset * TimeSpan::kTicksPerMinute; };
    // The offset depends on the instant being sought: guess, correct, and check the correction.
    const int guess = localOffsetMinutes(wall);
    // Take 02:30 in a zone that goes from +1 h to +2 h at 01:00 UTC. The guess reads the wall time
    // as UTC and gets 120, which leads to 00:30 UTC and a first of 60. That gives 01:30 UTC, where
    // 120 holds again. The mismatch marks the gap, and the later candidate, 01:30 UTC, shows as
    // 03:30.
    const int first = localOffsetMinutes(utcAt(guess));
    std::int64_t utc = utcAt(first);
    if (localOffsetMinutes(utc) != first) {
        // No instant shows this wall time (it was skipped): take the later candidate.
        utc = std::max(utcAt(guess), utc);
    }
    if (!inRange(utc)) return std::nullopt;
    return fromUtcTicks(utc);
}

std::optional<DateTime> DateTime::fromOffset(const CivilTime& wallClock, int offsetMinutes) {
    if (!isValid(wallClock) || std::abs(offsetMinutes) > kMaxOffsetMinutes) return std::nullopt;
    // 13:45 at +120 minutes is 11:45 UTC. The given offset ends here: the result carries the
    // device's own.
    const std::int64_t utc = wallClockTicks(wallClock) - offsetMinutes * TimeSpan::kTicksPerMinute;
    if (!inRange(utc)) return std::nullopt;
    return fromUtcTicks(utc);
}

CivilTime DateTime::civil() const {
    const std::int64_t local = ticks();
    // Local ticks are negative when the instant is close to year 1 and the offset is west of UTC;
    // flooring keeps the rest between zero and one day.
    const std::int64_t dayIndex = floorDiv(local, TimeSpan::kTicksPerDay);
    std::int64_t rest = local - dayIndex * TimeSpan::kTicksPerDay;
    const date::year_month_day ymd{kFirstDay + date::days{dayIndex}};
    CivilTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
    rest %= TimeSpan::kTicksPerHour;
    t.minute = static_cast<int>(rest / TimeSpan::kTicksPerMinute);
    rest %= TimeSpan::kTicksPerMinute;
    t.second = static_cast<int>(rest / TimeSpan::kTicksPerSecond);
    t.fraction = rest % TimeSpan::kTicksPerSecond;
    return t;
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t sum = 0;
    // Saturates when 64 bits overflow; a sum that merely leaves the calendar is clamped by
    // fromUtcTicks.
    if (__builtin_add_overflow(utcTicks_, span.ticks(), &sum))
        sum = span.ticks() > 0 ? kMaxTicks : 0;
    return fromUtcTicks(sum);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t difference = 0;
    // Taking away a hugely negative span overflows upwards, so the test is the reverse of the one
    // in operator+.
    if (__builtin_sub_overflow(utcTicks_, span.ticks(), &difference))
        difference = span.ticks() < 0 ? kMaxTicks : 0;
    return fromUtcTicks(difference);
}

} // namespace mh
