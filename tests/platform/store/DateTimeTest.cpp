/*
 * Pins down the arithmetic of TimeSpan and DateTime by comparing worked values with what the two
 * types return. Spans are built from days, hours, seconds or raw ticks, read back as signed parts
 * and as totals, and added to wall times made by local(). That conversion depends on the process
 * time zone, so a test sets a ScopedZone before its first local() call and keeps it alive to the
 * end. Results beyond the range must stop at its end instead of wrapping.
 */
#include "platform/store/DateTime.h"

#include "platform/store/DateTimeTestZone.h"
#include "platform/store/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mh {
namespace {

using test::ScopedZone;

// Records a failure when the fields are refused and then goes on with a default DateTime, so an
// empty optional is not dereferenced.
DateTime local(const CivilTime& t) {
    const std::optional<DateTime> value = DateTime::fromLocal(t);
    EXPECT_TRUE(value.has_value());
    return value.value_or(DateTime());
}

// The parts are what remains after the larger units are taken out, while a total expresses the
// whole span in one unit: -25.5 hours has parts -1 day, -1 hour and -30 minutes, but totalHours is
// -25.5.
struct SpanCase {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
    double totalHours, totalSeconds;
};

TEST(TimeSpanTest, ComponentsCarryTheSignAndTotalsAreExact) {
    const TimeSpan oneTwoThree =
        TimeSpan::fromHours(1) + TimeSpan::fromMinutes(2) + TimeSpan::fromSeconds(3);
    const SpanCase cases[] = {
        {oneTwoThree, 0, 1, 2, 3, 0, 3723.0 / 3600.0, 3723.0},
        {TimeSpan::fromHours(24), 1, 0, 0, 0, 0, 24.0, 86400.0},
        {TimeSpan() - oneTwoThree, 0, -1, -2, -3, 0, -3723.0 / 3600.0, -3723.0},
        {TimeSpan::fromHours(-25.5), -1, -1, -30, 0, 0, -25.5, -91800.0},
        {TimeSpan::fromSeconds(61.25), 0, 0, 1, 1, 250, 61.25 / 3600.0, 61.25},
        {TimeSpan::fromDays(2) - TimeSpan::fromTicks(1), 1, 23, 59, 59, 999, 48.0 - 1e-7 / 3600.0,
         172800.0 - 1e-7},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.span.ticks());
        EXPECT_EQ(c.span.days(), c.days);
        EXPECT_EQ(c.span.hours(), c.hours);
        EXPECT_EQ(c.span.minutes(), c.minutes);
        EXPECT_EQ(c.span.seconds(), c.seconds);
        EXPECT_EQ(c.span.milliseconds(), c.milliseconds);
        // Two days less one tick differ from 48 hours by about 2.8e-11, far above the tolerance of
        // EXPECT_DOUBLE_EQ (four units in the last place, about 2.8e-14 here), so rounding up to
        // 48 would fail.
        EXPECT_DOUBLE_EQ(c.span.totalHours(), c.totalHours);
        EXPECT_DOUBLE_EQ(c.span.totalSeconds(), c.totalSeconds);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::fromHours(36).totalDays(), 1.5);
    EXPECT_LT(TimeSpan() - oneTwoThree, TimeSpan());
}

TEST(TimeSpanTest, SaturatesInsteadOfOverflowing) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(TimeSpan::fromSeconds(1e300).ticks(), max);
    EXPECT_EQ(TimeSpan::fromDays(-1e300).ticks(), min);
    EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")).ticks(), 0);
    EXPECT_EQ((TimeSpan::fromTicks(max) + TimeSpan::fromTicks(1)).ticks(), max);
    EXPECT_EQ((TimeSpan::fromTicks(min) - TimeSpan::fromTicks(1)).ticks(), min);
    // Negating min does not fit in 64 bits, so subtraction cannot simply add the negated span; the
    // true result, 2^63 + 1, has to stop at max.
    EXPECT_EQ((TimeSpan::fromTicks(1) - TimeSpan::fromTicks(min)).ticks(), max);
    EXPECT_EQ(TimeSpan::fromSeconds(0.00000016).ticks(), 2); // nearest tick
}

TEST(DateTimeTest, FieldsAndTicksCountFromYearOneInLocalTime) {
    // 2024-05-01T13:45:30.1234567 is 638501679301234567 ticks after 0001-01-01T00:00:00.
    constexpr std::int64_t wallTicks = 638'501'679'301'234'567;
    const struct {
        const char* zone;
        int offsetMinutes;
    } zones[] = {
        {test::kUtc, 0}, {test::kPlusTwo, 120}, {test::kIndia, 330}, {test::kUsEast, -240}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        ScopedZone zone(z.zone);
        const DateTime t = local({2024, 5, 1, 13, 45, 30, 1234567});
        EXPECT_EQ(t.ticks(), wallTicks);
        EXPECT_EQ(t.offsetMinutes(), z.offsetMinutes);
        // At +02:00 the wall time 13:45:30 is 11:45:30 UTC, 120 minutes' worth of ticks less. In
        // US Eastern the offset is -240 because 1 May falls in daylight time, so UTC is later than
        // the wall clock.
        EXPECT_EQ(t.utcTicks(), wallTicks - z.offsetMinutes * TimeSpan::kTicksPerMinute);
        EXPECT_EQ(t.year(), 2024);
        EXPECT_EQ(t.month(), 5);
        EXPECT_EQ(t.day(), 1);
        EXPECT_EQ(t.hour(), 13);
        EXPECT_EQ(t.minute(), 45);
        EXPECT_EQ(t.second(), 30);
        EXPECT_EQ(t.civil().fraction, 1234567);
    }
}

TEST(DateTimeTest, RejectsFieldsOutsideTheCalendar) {
    ScopedZone zone(test::kUtc);
    const CivilTime bad[] = {
        {2023, 2, 29},
        {2024, 4, 31},
        {2024, 13, 1},
        {2024, 0, 1},
        {2024, 5, 0},
        {2024, 257, 1}, // would pass as 1 in a byte
        {2024, 5, 257},
        {0, 1, 1},
        {10000, 1, 1},
        {2024, 5, 1, 24},
        {2024, 5, 1, 0, 60},
        {2024, 5, 1, 0, 0, 60},
        {2024, 5, 1, 0, 0, 0, -1},
        {2024, 5, 1, 0, 0, 0, 10'000'000},
    };
    for (const CivilTime& t : bad) {
        SCOPED_TRACE(testing::Message() << t.year << '-' << t.month << '-' << t.day << ' ' << t.hour
                                        << ':' << t.minute << ':' << t.second);
        EXPECT_FALSE(DateTime::fromLocal(t));
        EXPECT_FALSE(DateTime::fromOffset(t, 0));
    }
    EXPECT_TRUE(DateTime::fromLocal({2024, 2, 29}));
    EXPECT_TRUE(DateTime::fromLocal({9999, 12, 31, 23, 59, 59, 9'999'999}));
    EXPECT_FALSE(DateTime::fromOffset({2024, 5, 1}, 14 * 60 + 1));
}

TEST(DateTimeTest, ArithmeticCarriesAcrossCalendarBoundaries) {
    ScopedZone zone(test::kPlusTwo);
    const DateTime newYearsEve = local({2023, 12, 31, 23, 59, 30});
    EXPECT_EQ(newYearsEve.addSeconds(45).civil(), (CivilTime{2024, 1, 1, 0, 0, 15}));
    EXPECT_EQ(local({2024, 2, 28, 12}).addDays(1).civil(), (CivilTime{2024, 2, 29, 12}));
    EXPECT_EQ(local({2024, 5, 1, 23}).addHours(1.5).civil(), (CivilTime{2024, 5, 2, 0, 30}));
    EXPECT_EQ(newYearsEve + TimeSpan::fromSeconds(-30) - TimeSpan::fromMinutes(59),
              local({2023, 12, 31, 23}));

    const DateTime later = local({2024, 5, 2, 1, 2, 3});
    const DateTime earlier = local({2024, 5, 1});
    EXPECT_EQ((later - earlier).totalSeconds(), 86400.0 + 3723.0);
    // hours() is the part left after the whole day: the span is minus 1 day, 1:02:03, so it gives
    // -1 and not -25.
    EXPECT_EQ((earlier - later).hours(), -1);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(earlier + (later - earlier), later);
}

TEST(DateTimeTest, ClampsAtTheEndsOfTheRange) {
    ScopedZone zone(test::kUtc);
    const DateTime last = DateTime::fromUtcTicks(DateTime::kMaxTicks);
    EXPECT_EQ(last.addHours(1), last);
    EXPECT_EQ(last + TimeSpan::fromTicks(std::numeric_limits<std::int64_t>::max()), last);
    EXPECT_EQ(DateTime().addDays(-1), DateTime());
    // Subtracting the most negative span moves forward, so the result stops at the last instant,
    // not the first.
    EXPECT_EQ(DateTime() - TimeSpan::fromTicks(std::numeric_limits<std::int64_t>::min()), last);
}

// Values are instants: a day added across a clock change is 24 real hours, and two wall times
// an hour apart can be 0 or 2 hours apart in fact.
TEST(DateTimeTest, DaylightSavingChangesKeepRealElapsedTime) {
    ScopedZone zone(test::kCentralEurope);
    // Noon on 30 March is 11:00 UTC at +01:00; 24 hours later it is 11:00 UTC at +02:00, which
    // reads 13:00.
    EXPECT_EQ(local({2024, 3, 30, 12}).addDays(1).civil(), (CivilTime{2024, 3, 31, 13}));
    EXPECT_EQ((local({2024, 4, 1}) - local({2024, 3, 31})).totalHours(), 23.0);
    EXPECT_EQ(local({2024, 3, 31, 1, 30}).addHours(1).civil(), (CivilTime{2024, 3, 31, 3, 30}));

    // 02:30 never happened that night: it resolves to the later side of the gap.
    const DateTime skipped = local({2024, 3, 31, 2, 30});
    // 02:30 taken at the winter offset of +01:00 is 01:30 UTC, and that instant reads 03:30 at
    // +02:00.
    EXPECT_EQ(skipped.civil(), (CivilTime{2024, 3, 31, 3, 30}));
    EXPECT_EQ(skipped.offsetMinutes(), 120);

    // 02:30 happened twice in October, once in summer time and once in winter time.
    const DateTime first = *DateTime::fromOffset({2024, 10, 27, 2, 30}, 120);
    const DateTime second = *DateTime::fromOffset({2024, 10, 27, 2, 30}, 60);
    EXPECT_EQ(first.civil(), second.civil());
    // The same wall time is 00:30 UTC at +02:00 and 01:30 UTC at +01:00, so the offset alone
    // separates the two instants.
    EXPECT_EQ((second - first).totalHours(), 1.0);
    EXPECT_EQ(first.offsetMinutes(), 120);
    EXPECT_EQ(second.offsetMinutes(), 60);
}

} // namespace
} // namespace mh
