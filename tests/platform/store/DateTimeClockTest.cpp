/*
 * Checks the device clock in its two modes: a fixed virtual time that moves only through set() and
 * advance(), and the running system clock with an optional skew. The clock is static state shared
 * by all tests, so the fixture puts the system clock back after each one and pins the zone to
 * +02:00.
 */
#include "platform/store/DateTimeTestZone.h"
#include "platform/store/DeviceClock.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

class DateTimeClockTest : public ::testing::Test {
protected:
    ~DateTimeClockTest() override { DeviceClock::useSystemClock(); }
    test::ScopedZone zone{test::kPlusTwo};
};

DateTime systemNow() {
    return DateTime::fromSystemTime(std::chrono::system_clock::now());
}

TEST_F(DateTimeClockTest, VirtualTimeStaysFixedUntilAdvanced) {
    const DateTime start = *DateTime::fromLocal({2024, 5, 1, 23, 59, 58});
    DeviceClock::set(start);
    EXPECT_EQ(DeviceClock::now(), start);
    EXPECT_EQ(DeviceClock::now(), start);

    DeviceClock::advance(TimeSpan::fromSeconds(2.5));
    // 23:59:58 plus 2.5 s crosses midnight and leaves half a second, which is 5,000,000 ticks of
    // 100 ns.
    EXPECT_EQ(DeviceClock::now().civil(), (CivilTime{2024, 5, 2, 0, 0, 0, 5'000'000}));
    DeviceClock::advance(TimeSpan::fromSeconds(-2.5));
    EXPECT_EQ(DeviceClock::now(), start);

    DeviceClock::set(start.addDays(3));
    EXPECT_EQ(DeviceClock::now() - start, TimeSpan::fromDays(3));
}

TEST_F(DateTimeClockTest, FixedTimeIsShownInTheZoneInForce) {
    DeviceClock::set(*DateTime::fromLocal({2024, 5, 1, 12}));
    test::ScopedZone india(test::kIndia);
    // Noon at +02:00 is 10:00 UTC, which is 15:30 at +05:30, or 330 minutes.
    EXPECT_EQ(DeviceClock::now().civil(), (CivilTime{2024, 5, 1, 15, 30}));
    EXPECT_EQ(DeviceClock::now().offsetMinutes(), 330);
}

TEST_F(DateTimeClockTest, SystemClockRunsAndKeepsASkew) {
    DeviceClock::set(*DateTime::fromLocal({2000, 1, 1}));
    DeviceClock::useSystemClock();
    DateTime before = systemNow();
    DateTime seen = DeviceClock::now();
    DateTime after = systemNow();
    // The system clock keeps running, so the reading is checked against one taken before and one
    // after it, not for equality.
    EXPECT_LE(before, seen);
    EXPECT_LE(seen, after);
    EXPECT_EQ(seen.offsetMinutes(), 120);

    DeviceClock::advance(TimeSpan::fromHours(1));
    before = systemNow();
    seen = DeviceClock::now();
    after = systemNow();
    EXPECT_LE(before.addHours(1), seen);
    EXPECT_LE(seen, after.addHours(1));
}

} // namespace
} // namespace mh
