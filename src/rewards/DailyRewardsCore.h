#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/store/DateTime.h"
#include "platform/store/PrefKey.h"
#include "platform/store/TimeSpan.h"
#include "rewards/CloudClock.h"

#include <string>
#include <vector>

namespace mh {

/// Base of the reward components: keeps the component alive across scene changes, gets the
/// current date and time once (from the web clock or the device clock), advances it every frame
/// and tells listeners when it is ready or has failed.
class DailyRewardsCore : public Behaviour {
public:
    /// Tells several reward components apart; suffixes their preference keys.
    int instanceId = 0;
    /// The object survives scene changes and is unique per type and `instanceId`.
    bool isSingleton = true;
    /// Web time sources, tried in order.
    std::vector<CloudClock> cloudClockList;
    /// False: the device clock instead of the web.
    bool useCloudClock = true;
    /// The last error of the web lookup.
    std::string errorMessage;
    bool isErrorConnect = false;
    /// The component's current date and time; valid once `isInitialized`.
    DateTime now;
    /// Attempts per web source.
    int maxRetries = 3;
    /// Raised once with (error, message) when the time is known or cannot be had.
    Event<bool, std::string> onInitialize;
    bool isInitialized = false;

    /// The singleton step.
    void awake() override;
    /// Coming back from the background re-reads the time.
    void onApplicationPause(bool paused) override;

    /// Obtains `now`, waiting across frames for the web lookup.
    Task InitializeDate();
    /// `now` from the web clock, or from the device clock.
    void RefreshTime();
    /// Advances `now` by the real length of the last frame; the windows call it once a frame.
    virtual void TickTime();
    /// "HH:mm:ss" of the span; whole days are not shown.
    static std::string GetFormattedTime(TimeSpan span);
    /// Live components of this type with this `instanceId`.
    int GetInstanceCount() const;

protected:
    /// The first live component of type T with that `instanceId`, or nullptr.
    template <class T> static T* findInstance(int id) {
        Engine* engine = Engine::tryCurrent();
        if (!engine) return nullptr;
        for (T* candidate : engine->findObjectsOfType<T>(true))
            if (candidate->instanceId == id && !candidate->gameObject().markedForDestroy())
                return candidate;
        return nullptr;
    }

    /// A preference key of this component: the base name, or "name_id" when `instanceId` is set.
    PrefKey prefKey(const PrefKey& key) const;
    /// A copy that the singleton step is removing: it attaches to nothing.
    bool goingAway() const { return gameObject().markedForDestroy(); }
};

} // namespace mh
