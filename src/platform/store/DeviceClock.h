#pragma once

#include "platform/store/DateTime.h"
#include "platform/store/TimeSpan.h"

namespace mh {

/// The device's local date and time. Tests and scripted runs fix it at a virtual time that
/// moves only when advanced, so a run never depends on when or where it happens. Main thread.
class DeviceClock {
public:
    static DateTime now();
    /// Fixes the clock at `time` until it is advanced or handed back to the system clock.
    static void set(DateTime time);
    /// Moves the clock on; while the system clock is in use this adds a lasting skew to it.
    static void advance(TimeSpan span);
    /// Back to the system's real clock, without skew.
    static void useSystemClock();
};

} // namespace mh
