#pragma once

#include "platform/store/DateTime.h"
#include "platform/store/TimeSpan.h"
#include "rewards/DailyRewardsCore.h"
#include "rewards/Reward.h"

#include <string>
#include <vector>

namespace mh {

/// A reward claimable once per interval: a timer counts down on the reward clock, and when it
/// reaches zero one reward of the list may be claimed; then the timer starts again.
class TimedRewards : public DailyRewardsCore {
    MH_COMPONENT(TimedRewards)

    /// Start of the current interval.
    DateTime lastRewardTime;
    /// Time left until the reward may be claimed.
    TimeSpan timer;
    /// The interval, in seconds.
    float maxTime = 3600.0f;
    /// With several rewards: draw one instead of letting the player pick.
    bool isRewardRandom = false;
    std::vector<Reward> rewards;
    /// Raised when the reward becomes claimable.
    Event<> onCanClaim;
    /// Raised with the index of the reward claimed.
    Event<int> onClaimPrize;
    bool canClaim = false;

    /// The first live timed component with that id, or nullptr.
    static TimedRewards* GetInstance(int id) { return findInstance<TimedRewards>(id); }

    void start() override;
    void onApplicationPause(bool paused) override;
    /// The base frame step, then the countdown.
    void TickTime() override;

    void LoadTimerData();
    void CheckCanClaim();
    /// False, with an error logged, when nothing may be claimed or there is no such reward.
    bool ClaimReward(int index);
    /// Test: claimable now.
    void Reset();
    /// Element `index` of `rewards`; an empty reward, with an error logged, outside the list.
    Reward GetReward(int index) const;
    using DailyRewardsCore::GetFormattedTime;
    /// The time left: "HH:mm:ss", or "dd days HH:mm:ss" from one day up.
    std::string GetFormattedTime() const;

    const HandlerTable& handlers() const override;

private:
    Task startUp();
    TimeSpan interval() const { return TimeSpan::fromSeconds(maxTime); }
    void storeIntervalStart();
    /// Logs an error for an index outside the list.
    bool hasReward(int index) const;
};

} // namespace mh
