/*
 * Asks a list of web time sources for the date, in order, and keeps the first usable answer. The
 * lookup is a coroutine that waits frame by frame for each request, retries connection errors,
 * then parses and range-checks the text. Its outcome is left in shared static fields: the state,
 * the date and the last error. A source that fails is logged and the next one is tried.
 */
#include "rewards/CloudClockBuilder.h"

#include "platform/core/Log.h"
#include "platform/services/Http.h"
#include "platform/store/DeviceClock.h"
#include "rewards/CloudClockResult.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace mh {
namespace {

/// Quoted, cut short and kept on one line: answers come from outside.
std::string quoted(const std::string& text) {
    constexpr std::size_t kMax = 80;
    std::string shown = text.substr(0, kMax);
    // Control characters, line breaks included, become '?'. The cast matters where char is signed:
    // bytes above 0x7F would be negative there and be replaced as well.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return "\"" + shown + (text.size() > kMax ? "...\"" : "\"");
}

// Records the failure without ending the lookup; a later source that answers overwrites the state
// with Initialized.
void failSource(const std::string& url, const std::string& why) {
    CloudClockBuilder::errorMessage = why;
    Log::error("Error Loading Cloud Clock: " + url + " Error:" + why);
    CloudClockBuilder::currentState = CloudClockBuilder::State::FailedToInitialize;
}

/// Puts an unfinished lookup back to the start when its step is destroyed.
struct LookupInFlight {
    LookupInFlight() = default;
    // Not copyable, so that a copy's destructor cannot reset the state while the lookup is still
    // running.
    LookupInFlight(const LookupInFlight&) = delete;
    LookupInFlight& operator=(const LookupInFlight&) = delete;
    ~LookupInFlight() {
        // Destroying a suspended coroutine destroys its locals, which brings an abandoned lookup
        // here. A finished one has already left Initializing and keeps its result.
        if (CloudClockBuilder::currentState == CloudClockBuilder::State::Initializing)
            CloudClockBuilder::currentState = CloudClockBuilder::State::NotInitialized;
    }
};

/// A service's answer as a local date-time; nullopt with the reason in `error`.
std::optional<DateTime> readAnswer(const std::string& body, const std::string& timeFormat,
                                   std::string& error) {
    auto result = CloudClockResult::fromJson(body, error);
    if (!result) return std::nullopt;
    const std::string& text = result->dateTimeText();
    if (text.empty()) {
        error = "the answer carries no currentDateTime or datetime";
        return std::nullopt;
    }
    // Tells a date that fits the pattern but has impossible values from text that does not fit it,
    // for the message below.
    bool outOfRange = false;
    auto date = parseWithPattern(text, timeFormat, &outOfRange);
    if (!date) {
        error = outOfRange ? "the date-time " + quoted(text) + " is out of range"
                           : "the date-time " + quoted(text) + " does not match the pattern " +
                                 quoted(timeFormat);
        return std::nullopt;
    }
    // A clock before the game existed, or centuries ahead, is a broken or hostile service: trusted,
    // it would hand out every reward between the last claim and then.
    static const DateTime earliest = *DateTime::fromOffset({2024, 1, 1}, 0);
    static const DateTime latest = *DateTime::fromOffset({2200, 1, 1}, 0);
    // The lower bound is included and the upper one is not: the first instant of 2024 passes, the
    // first of 2200 fails.
    if (*date < earliest || *date >= latest) {
        error = "the date-time " + quoted(text) + " is out of range (2024 to 2199)";
        return std::nullopt;
    }
    return date;
}

} // namespace

void CloudClockBuilder::reset() {
    errorMessage.clear();
    cloudClockDate = DateTime{};
    currentState = State::NotInitialized;
    connectionRetries = 0;
}

// The list is taken by value, so the coroutine owns its copy across the frame waits and the
// caller's list may go away.
Task CloudClockBuilder::InitializeCloudClock(std::vector<CloudClock> list, int maxRetries) {
    currentState = State::Initializing;
    LookupInFlight inFlight;
    if (list.empty()) {
        errorMessage = "no web time source is set up";
        Log::error("Error Loading Cloud Clock: " + errorMessage);
        currentState = State::FailedToInitialize;
        co_return;
    }
    for (const CloudClock& source : list) {
        // Each source gets its own full set of attempts.
        connectionRetries = 0;
        std::string result;
        bool answered = false;
        // The limit counts all attempts, not just repeats: 3 allows three requests, and 0 or less
        // allows none.
        while (connectionRetries < maxRetries) {
            // Held in a local so that the request stays alive while the loop below waits over
            // several frames.
            std::shared_ptr<HttpRequest> request = Http::current().get(source.url);
            // A plain frame wait: this compiler mishandles awaitables that own captures.
            while (!request->isDone())
                co_await NextFrame{};
            if (!request->hasError()) {
                result = request->text();
                answered = true;
                break;
            }
            ++connectionRetries;
            Log::warning("Error Loading Cloud Clock " + source.url + ". Retrying connection " +
                         std::to_string(connectionRetries));
            errorMessage = request->error();
        }
        // Empty text has three causes: an answer without content, no attempt allowed, or every
        // attempt failed. The flag and the counter tell them apart.
        if (result.empty()) {
            // Say what went wrong with this source, never an older source's error.
            if (answered)
                failSource(source.url, "the answer is empty");
            else if (connectionRetries == 0)
                failSource(source.url, "no attempt is allowed (maxRetries is " +
                                           std::to_string(maxRetries) + ")");
            else
                failSource(source.url, errorMessage);
            continue;
        }
        std::string why;
        auto date = readAnswer(result, source.timeFormat, why);
        // An answer that arrived but cannot be used is not requested again; the next source takes
        // its turn.
        if (!date) {
            failSource(source.url, why);
            continue;
        }
        cloudClockDate = date->addSeconds(DeviceClock::now().second());
        CivilTime c = cloudClockDate.civil();
        char line[64];
        std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day,
                      c.hour, c.minute, c.second);
        Log::info(std::string("Time Cloud Clock: ") + line);
        // Set after the date is stored, so code that sees Initialized finds the date ready. If no
        // source gets this far, the loop ends with the failed state and the last source's error.
        currentState = State::Initialized;
        co_return;
    }
}

} // namespace mh
