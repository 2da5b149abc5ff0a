#pragma once

#include "platform/core/Task.h"
#include "platform/store/DateTime.h"
#include "rewards/CloudClock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mh {

/// The web clock lookup shared by every reward component of the run: the first component to
/// find it not started runs it, the others wait for its outcome.
class CloudClockBuilder {
public:
    enum class State : std::int32_t {
        NotInitialized = 0,
        Initializing = 1,
        Initialized = 2,
        FailedToInitialize = 3,
    };

    /// Why the last source failed.
    static inline std::string errorMessage;
    /// The web time, kept current by the components' frame steps.
    static inline DateTime cloudClockDate;
    static inline State currentState = State::NotInitialized;
    /// Failed attempts on the current source.
    static inline int connectionRetries = 0;

    /// Tries the sources in order, each up to `maxRetries` times, until one gives a date-time.
    /// Ends Initialized or FailedToInitialize; a step dropped half-way (its component went away)
    /// leaves NotInitialized, so the next waiting component starts over.
    static Task InitializeCloudClock(std::vector<CloudClock> list, int maxRetries);

    /// Forgets the lookup, as a new run does.
    static void reset();
};

} // namespace mh
