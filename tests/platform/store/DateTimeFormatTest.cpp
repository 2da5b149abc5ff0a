/*
 * Checks how times are written and read as text, in the strict round-trip form and through
 * caller-supplied patterns. Parsing yields an instant shown in the device's zone, so each test
 * first pins that zone with a ScopedZone, and expected civil times depend on it. Text that does
 * not fit gives an empty optional without a log line, while a pattern that cannot be used is also
 * logged as an error.
 */
#include "platform/store/DateTimeFormat.h"

#include "platform/core/Log.h"
#include "platform/store/DateTimeTestZone.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

using test::ScopedZone;

// The same instant as 11:45:30.1234567 UTC, from which the expected texts below follow: at -02:30,
// for example, it reads 09:15:30.
constexpr const char* kExample = "2024-05-01T13:45:30.1234567+02:00";

TEST(DateTimeFormatTest, RoundTripFormReadsAnyOffsetIntoTheDeviceZone) {
    const struct {
        const char* zone;
        const char* written;
    } cases[] = {
        {test::kPlusTwo, kExample},
        {test::kUtc, "2024-05-01T11:45:30.1234567+00:00"},
        {test::kIndia, "2024-05-01T17:15:30.1234567+05:30"},
        {test::kUsEast, "2024-05-01T07:45:30.1234567-04:00"},
        {test::kNewfoundland, "2024-05-01T09:15:30.1234567-02:30"},
    };
    // Carries the UTC ticks from one zone to the next, so all zones are shown to agree on the
    // instant and not just on their own text.
    std::optional<std::int64_t> instant;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedZone zone(c.zone);
        const std::optional<DateTime> read = parseRoundTrip(kExample);
        ASSERT_TRUE(read);
        EXPECT_EQ(formatRoundTrip(*read), c.written);
        const std::optional<DateTime> again = parseRoundTrip(c.written);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *read);
        // Empty on the first pass, when there is nothing to compare with yet.
        if (instant) {
            EXPECT_EQ(read->utcTicks(), *instant);
        }
        instant = read->utcTicks();
    }
}

TEST(DateTimeFormatTest, RoundTripKeepsTheInstantAcrossClockChanges) {
    ScopedZone zone(test::kCentralEurope);
    // The two 02:30s of the October night differ only in their offset.
    const DateTime summer = *DateTime::fromOffset({2024, 10, 27, 2, 30}, 120);
    // 02:30 at +02:00 is 00:30 UTC. An hour later is 01:30 UTC, after the change to +01:00, so the
    // clock shows 02:30 again.
    const DateTime winter = summer.addHours(1);
    EXPECT_EQ(formatRoundTrip(summer), "2024-10-27T02:30:00.0000000+02:00");
    EXPECT_EQ(formatRoundTrip(winter), "2024-10-27T02:30:00.0000000+01:00");
    EXPECT_EQ(parseRoundTrip(formatRoundTrip(summer)), summer);
    EXPECT_EQ(parseRoundTrip(formatRoundTrip(winter)), winter);

    // The last field counts 100 ns ticks, so 1 becomes the seventh decimal. Midnight on 2 January
    // at +01:00 is 23:00 UTC on 1 January; a day earlier, the UTC time would fall before year 1.
    const DateTime early = *DateTime::fromLocal({1, 1, 2, 0, 0, 0, 1});
    EXPECT_EQ(formatRoundTrip(early), "0001-01-02T00:00:00.0000001+01:00");
    EXPECT_EQ(parseRoundTrip(formatRoundTrip(early)), early);
}

TEST(DateTimeFormatTest, RoundTripRejectsAnythingButTheExactForm) {
    ScopedZone zone(test::kPlusTwo);
    const char* rejected[] = {
        "2024-05-01T13:45:30.123456+02:00",   // six fractional digits
        "2024-05-01T13:45:30.12345678+02:00", // eight
        "2024-05-01T13:45:30.1234567",        // no offset
        "2024-05-01T13:45:30.1234567Z",       // never written, so never read
        "2024-05-01T13:45:30.1234567+02:00 ", // trailing text
        "2024-05-01T13:45:30.1234567+02:00Z",
        " 2024-05-01T13:45:30.1234567+02:00",
        "2023-02-29T13:45:30.1234567+02:00", // no such day
        "2024-04-31T13:45:30.1234567+02:00",
        "2024-13-01T13:45:30.1234567+02:00",
        "2024-05-01T24:00:00.0000000+02:00", // hour 24
        "2024-05-01T13:60:30.1234567+02:00",
        "2024-05-01T13:45:60.1234567+02:00",
        "2024-O5-01T13:45:30.1234567+02:00", // letter O for a zero
        "2024-05-01t13:45:30.1234567+02:00",
        "2024-05-01 13:45:30.1234567+02:00",
        "2024-05-01T13:45:30,1234567+02:00",
        "2024-05-01T13:45:30.1234567+0200",
        "2024-05-01T13:45:30.1234567+2:00",
        "2024-05-01T13:45:30.1234567+02:60",
        "2024-05-01T13:45:30.1234567+15:00",
        "2024-05-01T13:45:30.1234567 02:00",
        "24-05-01T13:45:30.1234567+02:00",
        "0000-12-31T23:00:00.0000000-02:00",
        "abcd",
        "",
    };
    // Each text breaks the form in one place or names an impossible value. The year 0000 entry
    // fails although its instant, 01:00 UTC on 1 January of year 1, lies within the calendar: the
    // written date itself must be valid.
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseRoundTrip(text));
    }
    // Shows that the refusals are not too broad: 29 February exists in 2024, and an offset of 14
    // hours is still accepted where 15 is not.
    EXPECT_TRUE(parseRoundTrip("2024-02-29T00:00:00.0000000-14:00"));
}

TEST(DateTimeFormatTest, DefaultPatternReadsAWebTimeIntoLocalTime) {
    const char* answer = "2024-05-01T11:45:30.123456+00:00";
    {
        ScopedZone zone(test::kPlusTwo);
        const std::optional<DateTime> t = parseWithPattern(answer, kDefaultTimeFormat);
        ASSERT_TRUE(t);
        // Six decimals are scaled up to seven-digit ticks, so .123456 becomes 1234560, and 11:45
        // UTC is shown as 13:45 at +02:00.
        EXPECT_EQ(t->civil(), (CivilTime{2024, 5, 1, 13, 45, 30, 1234560}));
        EXPECT_EQ(t->offsetMinutes(), 120);
    }
    ScopedZone zone(test::kUtc);
    const std::optional<DateTime> t = parseWithPattern(answer, kDefaultTimeFormat);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->civil(), (CivilTime{2024, 5, 1, 11, 45, 30, 1234560}));
    // Seven digits do not fit six f's: the seventh is not taken for the offset's sign.
    EXPECT_FALSE(parseWithPattern("2024-05-01T11:45:30.1234567+00:00", kDefaultTimeFormat));
    // Too few digits fail as well; the fraction is not padded.
    EXPECT_FALSE(parseWithPattern("2024-05-01T11:45:30.12345+00:00", kDefaultTimeFormat));
}

TEST(DateTimeFormatTest, PatternFieldsTakeExactlyTheirDigits) {
    ScopedZone zone(test::kUtc);
    // An empty expected value means the text must be refused. The zone is UTC, so a text with an
    // offset is expected in UTC: 06:30 at -03:30 gives 10:00. Date fields absent from the pattern
    // become 1 and absent time fields 0. Quotes or a backslash make a letter literal, z takes one
    // or two hour digits, zz exactly two, and zzz hours and minutes with a colon, or a capital Z.
    const struct {
        const char* pattern;
        const char* text;
        std::optional<CivilTime> expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-05-01 10:00:30.123",
         CivilTime{2024, 5, 1, 10, 0, 30, 1230000}},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-05-01 10:00:30.12", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-05-01 10:00:30.1234", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss.f", "2024-05-01 10:00:30.5",
         CivilTime{2024, 5, 1, 10, 0, 30, 5000000}},
        {"yyyy-MM-dd HH:mm:ss.fffffff", "2024-05-01 10:00:30.0000001",
         CivilTime{2024, 5, 1, 10, 0, 30, 1}},
        {"yyyy-MM-dd HH:mm:ss", "2024-5-01 10:00:30", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", "2024-05-01 10:00:30", CivilTime{2024, 5, 1, 10, 0, 30}},
        {"dd/MM/yyyy", "01/05/2024", CivilTime{2024, 5, 1}},
        {"yyyy-MM-ddTHH:mm", "2024-05-01T10:07", CivilTime{2024, 5, 1, 10, 7}},
        {"yyyy-MM-dd'T'HH'h'mm", "2024-05-01T10h07", CivilTime{2024, 5, 1, 10, 7}},
        {"yyyy-MM-dd\\THH\\mmm", "2024-05-01T10m07", CivilTime{2024, 5, 1, 10, 7}},
        {"HH:mm", "10:07", CivilTime{1, 1, 1, 10, 7}},
        {"yyyy-MM-dd HH:mm z", "2024-05-01 12:00 +2", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm z", "2024-05-01 12:00 +02", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zz", "2024-05-01 07:00 -03", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zz", "2024-05-01 12:00 +2", std::nullopt},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 15:30 +05:30", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 06:30 -03:30", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 15:30 +0530", std::nullopt},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 15:30 +05:3", std::nullopt},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 10:00 Z", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-01 10:00 z", std::nullopt},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-02 00:00 +14:00", CivilTime{2024, 5, 1, 10}},
        {"yyyy-MM-dd HH:mm zzz", "2024-05-02 00:00 +15:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " / " << c.text);
        const std::optional<DateTime> t = parseWithPattern(c.text, c.pattern);
        // Compares only whether there is a value, and stops on a mismatch, so the expected time is
        // read below only when it exists.
        ASSERT_EQ(t.has_value(), c.expected.has_value());
        if (t) {
            EXPECT_EQ(t->civil(), *c.expected);
        }
    }
}

TEST(DateTimeFormatTest, PatternWithoutOffsetIsLocalTime) {
    ScopedZone zone(test::kIndia);
    const std::optional<DateTime> t =
        parseWithPattern("2024-05-01 13:45:30", "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(t);
    // The pattern has no offset field, so the clock reading is kept as written and takes the
    // device zone's +05:30.
    EXPECT_EQ(formatRoundTrip(*t), "2024-05-01T13:45:30.0000000+05:30");
}

TEST(DateTimeFormatTest, UnusablePatternIsLoggedOnce) {
    // Each one is unusable for its own reason, among them an unsupported field width, eight
    // fraction digits where seven is the most, an unclosed quote, a backslash with nothing after
    // it, and a field given twice.
    const char* patterns[] = {"yy-MM-dd", "yyyy-M-dd", "ffffffff",  "zzzz",
                              "yyyy'T",   "HH:mm\\",   "yyyy yyyy", "HH:mm:ss.fff.ff"};
    for (const char* pattern : patterns) {
        SCOPED_TRACE(pattern);
        // A new capture for each pattern, so the count below covers this one call alone.
        LogCapture log;
        EXPECT_FALSE(parseWithPattern("2024-05-01", pattern));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // The message has to quote the pattern, so that whoever reads the log can find the faulty
        // one.
        EXPECT_NE(log.lines()[0].text.find(pattern), std::string::npos);
    }
    LogCapture log;
    EXPECT_FALSE(parseWithPattern("not a date", kDefaultTimeFormat));
    EXPECT_TRUE(log.lines().empty()); // a text that does not match is the caller's to report
}

} // namespace
} // namespace mh
