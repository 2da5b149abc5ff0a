#include "platform/store/DeviceClock.h"

#include <optional>

namespace mh {
namespace {

struct ClockState {
    std::optional<DateTime> fixed;
    TimeSpan skew;
};

ClockState& state() {
    static ClockState clock;
    return clock;
}

} // namespace

DateTime DeviceClock::now() {
    const ClockState& clock = state();
    // Re-read the offset: the zone may have changed since the time was set.
    if (clock.fixed) return DateTime::fromUtcTicks(clock.fixed->utcTicks());
    return DateTime::fromSystemTime(std::chrono::system_clock::now()) + clock.skew;
}

void DeviceClock::set(DateTime time) {
    state() = {time, {}};
}

void DeviceClock::advance(TimeSpan span) {
    ClockState& clock = state();
    if (clock.fixed)
        *clock.fixed += span;
    else
        clock.skew += span;
}

void DeviceClock::useSystemClock() {
    state() = {};
}

} // namespace mh
