#pragma once

#include "platform/core/Ref.h"
#include "platform/store/DateTime.h"
#include "platform/store/TimeSpan.h"
#include "rewards/DailyRewardsCore.h"
#include "rewards/Reward.h"

#include <vector>

namespace mh {

/// A calendar of daily rewards: day 1, day 2, ... of `rewards`. A day becomes claimable a day
/// after the last claim; missing a day starts the run again at day 1, and so does finishing it.
class DailyRewards : public DailyRewardsCore {
    MH_COMPONENT(DailyRewards)

    /// The daily component started last.
    static Ref<DailyRewards> instance;

    /// The reward of day d is element d - 1.
    std::vector<Reward> rewards;
    DateTime lastRewardTime;
    /// The day claimable now, from 1; 0: none.
    int availableReward = 0;
    /// The day claimed last; 0: none in the current run.
    int lastReward = 0;
    /// The window is to open even when nothing is claimable.
    bool keepOpen = true;
    /// A gap of two days or more restarts the run at day 1.
    bool resetPrize = true;
    /// Raised with the day claimed.
    Event<int> onClaimPrize;
    /// Test offset added to the clock, in whole hours.
    TimeSpan debugTime;

    /// The first live daily component with that id, or nullptr.
    static DailyRewards* GetInstance(int id) { return findInstance<DailyRewards>(id); }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    /// Works out which day may be claimed now.
    void CheckRewards();
    void ClaimPrize();
    /// Time left until the next day becomes claimable; negative when overdue.
    TimeSpan GetTimeDifference() const;
    /// The reward of day `day` (from 1); an empty reward, with an error logged, outside the list.
    Reward GetReward(int day) const;
    /// Forgets every claim.
    void Reset();
    void LoadDebugTime();
    /// Credits the claimed day's reward.
    void OnClaimPrizeDailyRewards(int day);

    /// Two listeners hear each claim (this component's own and the game's); the first to ask
    /// credits it, so a claim counts once. True once per claim, and only while one is raised.
    bool takeClaimCredit();

    const HandlerTable& handlers() const override;

private:
    Task startUp();

    Connection listener_;
    bool claimCreditOpen_ = false;
};

} // namespace mh
