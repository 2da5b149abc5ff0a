/*
 * Tests how reward components get the current time from web sources, using a test server whose
 * paths give good or broken answers. A component awaits InitializeDate, a lookup walks through the
 * list of sources, and the outcome lands in the static state of CloudClockBuilder and in the
 * component's own fields. That state outlives scenes: components waiting together share it, and
 * later ones take it over without asking again. A test that needs a second lookup therefore calls
 * CloudClockBuilder::reset first. The last two tests cover the JSON reader and the time formatter
 * on their own.
 */
#include "rewards/CloudClockBuilder.h"
#include "rewards/CloudClockResult.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsCore.h"
#include "rewards/RewardTestSupport.h"
#include "rewards/TimedRewards.h"

#include <cstdio>

namespace mh::test {
namespace {

using State = CloudClockBuilder::State;

/// The smallest reward component: gets the time and notes that it is done.
class ClockProbe : public DailyRewardsCore {
    MH_COMPONENT(ClockProbe)
    void start() override { startCoroutine(run()); }
    // Set after success and failure alike, so tests look at isInitialized and isErrorConnect for
    // the outcome.
    bool done = false;

private:
    Task run() {
        co_await InitializeDate();
        done = true;
    }
};

class CloudClockTest : public RewardFixture {
protected:
    // Fills in the fields while the scene is being built, before start() launches the lookup that
    // reads them. The scene owns the returned component, so callers that run frames keep it as a
    // Ref.
    ClockProbe& probeIn(Scene& scene, const std::string& name, std::vector<CloudClock> sources,
                        int retries = 3) {
        auto& probe = scene.createObject(name).addComponent<ClockProbe>();
        // Each case stands alone: no probe outlives its scene.
        probe.isSingleton = false;
        probe.cloudClockList = std::move(sources);
        probe.maxRetries = retries;
        return probe;
    }
    /// Loads a scene holding one probe and runs until its lookup is over.
    Ref<ClockProbe> lookUp(const std::string& sceneName, std::vector<CloudClock> sources,
                           int retries = 3) {
        Ref<ClockProbe> probe;
        loadScene(sceneName, [&](Scene& s) { probe = &probeIn(s, "Probe", sources, retries); });
        // The Ref is empty until the scene is built, hence the check before done. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value, so callers have to check
        // the result themselves.
        EXPECT_TRUE(runUntil([&] { return probe && probe->done; }));
        return probe;
    }
    // The path doubles as the source's name. The default pattern suits the answer of /datetime but
    // not the shorter one of /current.
    CloudClock source(const std::string& path,
                      std::string format = std::string(kDefaultTimeFormat)) {
        return {path, server.url(path), std::move(format)};
    }
    /// Index of the first log line starting with `prefix`, or -1.
    int lineOf(const std::string& prefix) const {
        const auto& lines = log.lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }

    // Built anew with the fixture for each test, so request counts start afresh per test but add
    // up over the rows of one loop.
    TimeServer server;
};

// Fractions of a second are dropped: 13:46:00.123456 on 1 May 2024 gives "Time Cloud Clock:
// 2024/05/01 13:46:00".
std::string clockLine(const DateTime& t) {
    CivilTime c = t.civil();
    char text[64];
    std::snprintf(text, sizeof text, "Time Cloud Clock: %04d/%02d/%02d %02d:%02d:%02d", c.year,
                  c.month, c.day, c.hour, c.minute, c.second);
    return text;
}

TEST_F(CloudClockTest, AnswersAreReadWithTheirSourcesPatternPlusTheDevicesSeconds) {
    struct Case {
        const char* path;
        const char* format;
        CivilTime utc;
    };
    // The last number counts ticks of 100 ns, so 1'234'560 is 0.123456 s. With 30 s added, the
    // first answer becomes 13:46:00.123456 and the second, which carries no seconds, 13:45:30.
    const Case cases[] = {
        {"/datetime", "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz", {2024, 5, 1, 13, 45, 30, 1'234'560}},
        {"/current", "yyyy-MM-dd'T'HH:mmzzz", {2024, 5, 1, 13, 45, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without the reset the second row would take over the first row's outcome and not reach
        // the server.
        CloudClockBuilder::reset();
        Ref<ClockProbe> probe = lookUp(c.path, {source(c.path, c.format)});
        ASSERT_TRUE(probe);
        // The device clock stands at hh:20:30, so 30 seconds are added.
        DateTime expected = DateTime::fromOffset(c.utc, 0)->addSeconds(30);
        EXPECT_EQ(CloudClockBuilder::currentState, State::Initialized);
        EXPECT_EQ(CloudClockBuilder::cloudClockDate.utcTicks(), expected.utcTicks());
        EXPECT_TRUE(probe->isInitialized);
        EXPECT_EQ(probe->now, expected);
        EXPECT_TRUE(log.contains(clockLine(expected)));
        EXPECT_EQ(server.requests(c.path), 1);
    }
}

TEST_F(CloudClockTest, AnAnswerWithoutAUsableDateTimeFailsItsSourceOnceAndTheNextIsTried) {
    struct Case {
        const char* path;
        const char* why;
    };
    // The rows cover unreadable answers, missing or mistyped members, text that does not fit the
    // pattern, and dates that fit it but lie outside the calendar or the years 2024 to 2199.
    const Case cases[] = {
        {"/both-empty", "the answer carries no currentDateTime or datetime"},
        {"/garbage", "the answer is not valid JSON"},
        {"/wrong-type", "member \"datetime\" is a number, not a string"},
        {"/bad-date", "the date-time \"01/05/2024 13:45\" does not match the pattern "
                      "\"yyyy-MM-dd'T'HH:mm:ss.ffffffzzz\""},
        {"/empty-body", "the answer is empty"},
        {"/not-a-day", "the date-time \"2024-13-01T13:45:30.123456+00:00\" is out of range"},
        {"/too-early",
         "the date-time \"1999-05-01T13:45:30.123456+00:00\" is out of range (2024 to 2199)"},
        {"/too-late",
         "the date-time \"2999-05-01T13:45:30.123456+00:00\" is out of range (2024 to 2199)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CloudClockBuilder::reset();
        log.clear();
        Ref<ClockProbe> probe = lookUp(c.path, {source(c.path), source("/datetime")});
        ASSERT_TRUE(probe);
        // The colon matters: a source's final error has it right after "Clock", while the retry
        // warnings go on with the address there.
        EXPECT_EQ(countLog(LogLevel::Error, "Error Loading Cloud Clock: "), 1);
        EXPECT_TRUE(
            log.contains("Error Loading Cloud Clock: " + server.url(c.path) + " Error:" + c.why));
        // Not a transfer error: no retries.
        EXPECT_EQ(countLog(LogLevel::Warning, "Error Loading Cloud Clock"), 0);
        EXPECT_EQ(server.requests(c.path), 1);
        EXPECT_EQ(CloudClockBuilder::currentState, State::Initialized);
        EXPECT_TRUE(probe->isInitialized);
    }
}

TEST_F(CloudClockTest, ASourceThatAlwaysFailsIsRetriedThenTheNextIsTried) {
    Ref<ClockProbe> probe = lookUp("Menu", {source("/missing"), source("/datetime")});
    ASSERT_TRUE(probe);
    const std::string url = server.url("/missing");
    int w1 = lineOf("Error Loading Cloud Clock " + url + ". Retrying connection 1");
    int w2 = lineOf("Error Loading Cloud Clock " + url + ". Retrying connection 2");
    int w3 = lineOf("Error Loading Cloud Clock " + url + ". Retrying connection 3");
    int error = lineOf("Error Loading Cloud Clock: " + url + " Error:HTTP 404");
    int success = lineOf("Time Cloud Clock: ");
    // A line that was not found gives -1, which would pass as earlier than the others. With w1 at
    // 0 or more, the rising chain below shows that the rest were logged too.
    ASSERT_GE(w1, 0);
    EXPECT_LT(w1, w2);
    EXPECT_LT(w2, w3);
    EXPECT_LT(w3, error);
    EXPECT_LT(error, success);
    EXPECT_EQ(log.lines()[w1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[error].level, LogLevel::Error);
    EXPECT_EQ(countLog(LogLevel::Warning, "Error Loading Cloud Clock"), 3);
    // maxRetries counts all attempts: a limit of 3 gives three requests and three warnings, not a
    // first try plus three more.
    EXPECT_EQ(server.requests("/missing"), 3);
    EXPECT_EQ(server.requests("/datetime"), 1);
    EXPECT_TRUE(probe->isInitialized);
}

TEST_F(CloudClockTest, WhenEverySourceFailsTheComponentsFailWithTheLastError) {
    // Two kinds of failure in a row: bad JSON is given up at once, while an oversized body counts
    // as a transfer error and is tried three times. Its message is the last one, so that is what
    // the component reports.
    Ref<ClockProbe> probe = lookUp("Menu", {source("/garbage"), source("/big")});
    ASSERT_TRUE(probe);
    const std::string tooBig = "Response body is larger than the limit of 65536 bytes";
    EXPECT_EQ(countLog(LogLevel::Warning, "Error Loading Cloud Clock " + server.url("/big")), 3);
    EXPECT_TRUE(
        log.contains("Error Loading Cloud Clock: " + server.url("/big") + " Error:" + tooBig));
    EXPECT_EQ(CloudClockBuilder::currentState, State::FailedToInitialize);
    EXPECT_TRUE(probe->isErrorConnect);
    EXPECT_FALSE(probe->isInitialized);
    EXPECT_EQ(probe->errorMessage, tooBig);

    // The outcome holds for the rest of the run: a later component fails at once, unasked.
    Ref<ClockProbe> later;
    loadScene("Later", [&](Scene& s) { later = &probeIn(s, "Later", {source("/datetime")}); });
    frames(2);
    EXPECT_TRUE(later->done);
    EXPECT_TRUE(later->isErrorConnect);
    EXPECT_EQ(server.requests("/datetime"), 0);
}

TEST_F(CloudClockTest, AServerThatNeverAnswersTimesOut) {
    SilentListener silent;
    // A limit of 1 means a single attempt, so the test waits for one timeout only.
    Ref<ClockProbe> probe = lookUp("Menu", {{"silent", silent.url()}}, 1);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->isErrorConnect);
    ASSERT_EQ(countLog(LogLevel::Error, "Error Loading Cloud Clock: " + silent.url() + " Error:"),
              1);
    EXPECT_NE(probe->errorMessage.find("timed out"), std::string::npos) << probe->errorMessage;
}

TEST_F(CloudClockTest, AnEmptySourceListFailsAtOnce) {
    Ref<ClockProbe> probe;
    loadScene("Menu", [&](Scene& s) { probe = &probeIn(s, "Probe", {}); });
    frames(2); // start, then the first frame of the step
    EXPECT_TRUE(probe->done);
    EXPECT_TRUE(probe->isErrorConnect);
    EXPECT_EQ(probe->errorMessage, "no web time source is set up");
    EXPECT_TRUE(log.contains("Error Loading Cloud Clock: no web time source is set up"));
}

TEST_F(CloudClockTest, ComponentsStartingInTheSameFrameShareOneLookup) {
    Ref<DailyRewards> daily;
    Ref<TimedRewards> timed;
    loadScene("Menu", [&](Scene& s) {
        daily = &s.createObject("Daily").addComponent<DailyRewards>();
        timed = &s.createObject("Timed").addComponent<TimedRewards>();
        daily->cloudClockList = timed->cloudClockList = {source("/datetime")};
    });
    ASSERT_TRUE(runUntil([&] { return daily->isInitialized && timed->isInitialized; }));
    EXPECT_EQ(server.requests("/datetime"), 1);
    EXPECT_EQ(daily->now, timed->now);
    EXPECT_EQ(countLog(LogLevel::Info, "Time Cloud Clock: "), 1);
}

TEST_F(CloudClockTest, ALookupWhoseComponentGoesAwayIsTakenOverByOneStillWaiting) {
    Ref<ClockProbe> first;
    Ref<ClockProbe> second;
    loadScene("Menu", [&](Scene& s) {
        first = &probeIn(s, "First", {source("/datetime")});
        second = &probeIn(s, "Second", {source("/datetime")});
    });
    frames(2);
    // The lookup must still be running at this point; once it had finished, there would be nothing
    // left for the second probe to take over.
    ASSERT_EQ(CloudClockBuilder::currentState, State::Initializing);
    engine->destroyImmediate(first->gameObject());
    ASSERT_TRUE(runUntil([&] { return second->done; }));
    EXPECT_TRUE(second->isInitialized);
}

TEST_F(CloudClockTest, ServiceAnswersAreReadByMemberName) {
    std::string error;
    // Each text member gets its own letter, so the joined text below reveals a mix-up. The null
    // serviceResponse reads as empty text, and the unknown member is ignored.
    auto full = CloudClockResult::fromJson(
        R"({"datetime":"a","currentDateTime":"b","utcOffset":"c","dayOfTheWeek":"d",)"
        R"("timeZoneName":"e","currentFileTime":12.5,"ordinalDate":"f","serviceResponse":null,)"
        R"("unknown":[1,2]})",
        error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->datetime + full->currentDateTime + full->utcOffset + full->dayOfTheWeek +
                  full->timeZoneName + full->ordinalDate + full->serviceResponse,
              "abcdef");
    EXPECT_DOUBLE_EQ(full->currentFileTime, 12.5);
    // currentDateTime wins over datetime when both are filled in.
    EXPECT_EQ(full->dateTimeText(), "b");

    struct Bad {
        const char* json;
        const char* why;
    };
    for (const Bad& b :
         {Bad{"[1,2]", "the answer is a JSON array, not an object"},
          Bad{R"({"currentFileTime":"soon"})",
              "member \"currentFileTime\" is a string, not a number"},
          Bad{R"({"timeZoneName":{}})", "member \"timeZoneName\" is a object, not a string"},
          Bad{R"({"datetime":"x")", "the answer is not valid JSON"}}) {
        SCOPED_TRACE(b.json);
        EXPECT_FALSE(CloudClockResult::fromJson(b.json, error));
        EXPECT_EQ(error, b.why);
    }
}

TEST(GetFormattedTimeTest, ShowsHoursMinutesSecondsWithoutDays) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // 3723 s is 1 h, 2 min and 3 s. Whole days are dropped, so 24 h shows zeros, and fractions are
    // cut, not rounded: 59.99 s shows 59.
    for (const Case& c :
         {Case{TimeSpan::fromSeconds(3723), "01:02:03"}, Case{TimeSpan::fromHours(24), "00:00:00"},
          Case{TimeSpan::fromSeconds(59.99), "00:00:59"}}) {
        EXPECT_EQ(DailyRewardsCore::GetFormattedTime(c.span), c.text);
    }
}

} // namespace
} // namespace mh::test
