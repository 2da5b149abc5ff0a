/*
 * Counts an interval down and allows one claim when it has run out. startUp() waits for the time,
 * restores the countdown from the stored interval start and announces the result; after that
 * TickTime() shortens the timer and CheckCanClaim() either stores the start again or raises
 * onCanClaim. ClaimReward() begins the next interval.
 */
#include "rewards/TimedRewards.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/DateTimeFormat.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <cstdio>

namespace mh {

void TimedRewards::start() {
    startCoroutine(startUp());
}

Task TimedRewards::startUp() {
    co_await InitializeDate();
    if (isErrorConnect) {
        onInitialize.invoke(true, errorMessage);
        co_return;
    }
    // The timer must be loaded before onInitialize is raised, since TimedRewardsInterface reads it
    // in its handler.
    LoadTimerData();
    onInitialize.invoke(false, "");
    CheckCanClaim();
}

void TimedRewards::onApplicationPause(bool paused) {
    DailyRewardsCore::onApplicationPause(paused);
    // Before the time is known, the interval start would be stored against a time nobody saw.
    if (!isInitialized) return;
    // Pausing and resuming both rebuild the timer from the stored start instead of carrying the
    // old value on.
    LoadTimerData();
    CheckCanClaim();
}

void TimedRewards::TickTime() {
    DailyRewardsCore::TickTime();
    // Once canClaim is set the countdown rests, so onCanClaim is not raised again on every tick.
    if (!isInitialized || canClaim) return;
    timer -= TimeSpan::fromSeconds(Time::unscaledDeltaTime());
    CheckCanClaim();
}

void TimedRewards::LoadTimerData() {
    std::string stored = Prefs::getString(prefKey(prefkeys::TimedRewardsTime));
    if (!stored.empty()) {
        if (auto parsed = parseRoundTrip(stored)) {
            lastRewardTime = *parsed;
            // With an interval of 3600 s begun 1000 s ago this gives -1000 + 3600 = 2600 s left;
            // begun 5000 s ago it gives -1400 s, which CheckCanClaim() takes as ready.
            timer = (lastRewardTime - now) + interval();
            return;
        }
        Log::error("Timed rewards: the interval start \"" + stored + "\" under \"" +
                   prefKey(prefkeys::TimedRewardsTime).name() +
                   "\" cannot be read; a new interval starts.");
    }
    timer = interval();
}

// The inverse of LoadTimerData(): with 2600 s of 3600 s left, the start written is now minus 1000
// s.
void TimedRewards::storeIntervalStart() {
    Prefs::setString(prefKey(prefkeys::TimedRewardsTime),
                     formatRoundTrip(now + (timer - interval())));
}

void TimedRewards::CheckCanClaim() {
    if (timer.ticks() > 0) {
        storeIntervalStart();
        return;
    }
    canClaim = true;
    onCanClaim.invoke();
}

bool TimedRewards::ClaimReward(int index) {
    // Only the window's claim button leads here once claimable; other callers get no free reward.
    if (!isInitialized || !canClaim) {
        Log::error("Timed rewards: the reward is not ready to be claimed.");
        return false;
    }
    // Both refusals return before anything changes, so the timer and canClaim stay as they were.
    if (!hasReward(index)) return false;
    storeIntervalStart();
    timer = interval();
    canClaim = false;
    // Raised last, so listeners find the new countdown set and canClaim already false.
    onClaimPrize.invoke(index);
    return true;
}

void TimedRewards::Reset() {
    Prefs::deleteKey(prefKey(prefkeys::TimedRewardsTime));
    canClaim = true;
    timer = TimeSpan{};
    onCanClaim.invoke();
}

bool TimedRewards::hasReward(int index) const {
    if (index >= 0 && index < static_cast<int>(rewards.size())) return true;
    Log::error("Timed rewards: there is no reward " + std::to_string(index) + " in a list of " +
               std::to_string(rewards.size()) + ".");
    return false;
}

Reward TimedRewards::GetReward(int index) const {
    if (!hasReward(index)) return {};
    return rewards[static_cast<std::size_t>(index)];
}

std::string TimedRewards::GetFormattedTime() const {
    char text[64];
    // 90061 s gives "01 days 01:01:01".
    if (timer.days() >= 1)
        std::snprintf(text, sizeof text, "%02d days %02d:%02d:%02d", timer.days(), timer.hours(),
                      timer.minutes(), timer.seconds());
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", timer.hours(), timer.minutes(),
                      timer.seconds());
    return text;
}

const HandlerTable& TimedRewards::handlers() const {
    static const HandlerTable table{
        {"Reset", &TimedRewards::Reset},
        {"LoadTimerData", &TimedRewards::LoadTimerData},
        {"CheckCanClaim", &TimedRewards::CheckCanClaim},
    };
    return table;
}

} // namespace mh
