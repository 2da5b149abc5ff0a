#include "rewards/DailyRewardsCore.h"

#include "platform/core/Time.h"
#include "platform/store/DeviceClock.h"
#include "rewards/CloudClockBuilder.h"

#include <cstdio>

namespace mh {

void DailyRewardsCore::awake() {
    if (!isSingleton) return;
    Engine& engine = Engine::current();
    engine.markSurvivesSceneChange(gameObject());
    // The first component of a type and id lives on; copies made by reopening its scene go.
    if (GetInstanceCount() >= 2) engine.destroy(gameObject());
}

void DailyRewardsCore::onApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

Task DailyRewardsCore::InitializeDate() {
    // The windows set themselves up on start; the time is announced from the next frame on,
    // whatever order the starts of the scene ran in.
    co_await NextFrame{};
    if (!useCloudClock) {
        now = DeviceClock::now();
        isInitialized = true;
        co_return;
    }
    using State = CloudClockBuilder::State;
    // Whoever finds the lookup not started runs it; the others wait for its outcome. A lookup
    // whose component went away is back at NotInitialized, and the next waiting one takes over.
    for (;;) {
        State state = CloudClockBuilder::currentState;
        if (state == State::NotInitialized) {
            Task lookup = CloudClockBuilder::InitializeCloudClock(cloudClockList, maxRetries);
            co_await std::move(lookup);
        } else if (state == State::Initializing)
            co_await NextFrame{};
        else
            break;
    }
    if (CloudClockBuilder::currentState == State::Initialized) {
        now = CloudClockBuilder::cloudClockDate;
        isInitialized = true;
    } else {
        isErrorConnect = true;
        errorMessage = CloudClockBuilder::errorMessage;
    }
}

void DailyRewardsCore::RefreshTime() {
    now = useCloudClock ? CloudClockBuilder::cloudClockDate : DeviceClock::now();
}

void DailyRewardsCore::TickTime() {
    if (!isInitialized) return;
    now += TimeSpan::fromSeconds(Time::unscaledDeltaTime());
    if (useCloudClock) CloudClockBuilder::cloudClockDate = now;
}

std::string DailyRewardsCore::GetFormattedTime(TimeSpan span) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.hours(), span.minutes(),
                  span.seconds());
    return text;
}

int DailyRewardsCore::GetInstanceCount() const {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return 0;
    int count = 0;
    for (auto* other : engine->findObjectsOfType<DailyRewardsCore>(true))
        if (other->className() == className() && other->instanceId == instanceId &&
            !other->gameObject().markedForDestroy())
            ++count;
    return count;
}

PrefKey DailyRewardsCore::prefKey(const PrefKey& key) const {
    return instanceId == 0 ? key : key.withSuffix("_" + std::to_string(instanceId));
}

} // namespace mh
