/*
 * Works out which day of the reward calendar may be claimed and records each claim. At start a
 * coroutine waits for the time, loads the test offset, runs CheckRewards and only then tells the
 * listeners. The stored day and time of the last claim are the lasting state; CheckRewards derives
 * the fields from them again at each call once the clock is known. ClaimPrize relies on the day
 * that CheckRewards found last, stores it, raises the event and checks again.
 */
#include "rewards/DailyRewards.h"

#include "menus/Newmenuanim.h"
#include "platform/core/Log.h"
#include "platform/store/DateTimeFormat.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"
#include "state/RewardFold.h"

#include <utility>

namespace mh {

Ref<DailyRewards> DailyRewards::instance;

void DailyRewards::start() {
    startCoroutine(startUp());
    instance = this;
    Log::info("called here 1");
}

Task DailyRewards::startUp() {
    co_await InitializeDate();
    if (isErrorConnect) {
        onInitialize.invoke(true, errorMessage);
        co_return;
    }
    // The offset has to be loaded before the check, which adds it to `now` when measuring the gap.
    LoadDebugTime();
    CheckRewards();
    onInitialize.invoke(false, "");
}

void DailyRewards::onEnable() {
    if (goingAway()) return;
    DailyRewards* source = GetInstance(0);
    if (!source) return;
    listener_ = source->onClaimPrize.connect([self = Ref<DailyRewards>(this)](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
    });
}

void DailyRewards::onDisable() {
    listener_.disconnect();
}

void DailyRewards::onApplicationPause(bool paused) {
    // The base class re-reads the time on return from the background, so it has to run before the
    // check that uses `now`.
    DailyRewardsCore::onApplicationPause(paused);
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    // Until the clock is known (or when it could not be had) nothing is claimable: a claim
    // would be stored against a time nobody saw.
    if (!isInitialized) {
        availableReward = 0;
        return;
    }
    std::string stored = Prefs::getString(prefKey(prefkeys::LastRewardTime));
    lastReward = Prefs::getInt(prefKey(prefkeys::LastReward), 0);
    if (lastReward < 0 || lastReward > static_cast<int>(rewards.size())) {
        Log::error("Daily rewards: \"" + prefKey(prefkeys::LastReward).name() + "\" holds day " +
                   std::to_string(lastReward) + ", outside the " + std::to_string(rewards.size()) +
                   " days of the list; the run starts again at day 1.");
        lastReward = 0;
    }
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    auto parsed = parseRoundTrip(stored);
    if (!parsed) {
        Log::error("Daily rewards: the claim time \"" + stored + "\" under \"" +
                   prefKey(prefkeys::LastRewardTime).name() +
                   "\" cannot be read; it counts as no claim.");
        lastRewardTime = DateTime{};
        availableReward = 1;
        return;
    }
    lastRewardTime = *parsed;
    // The stored claim time already includes the offset of its moment, so the offset is added to
    // `now` as well to compare like with like.
    TimeSpan since = (now + debugTime) - lastRewardTime;
    // A clock set back before the last claim earns nothing and keeps the run: counted either
    // way, a clock switched between two dates would earn a day on every start.
    if (since.ticks() < 0) {
        availableReward = 0;
        return;
    }
    // Whole 24-hour spans since the claim are counted, not calendar dates: 23 h gives 0, 24 h up
    // to just under 48 h gives 1, and 48 h gives 2.
    long long days = since.ticks() / TimeSpan::kTicksPerDay;
    if (days == 0) {
        availableReward = 0;
        Log::info("TimeCountHeare...");
    } else if (days == 1) {
        // In a list of 7, a last claim of day 3 offers day 4, while a last claim of day 7 offers
        // day 1 with `lastReward` at 0, so that no entry of the finished run still shows as
        // claimed.
        if (lastReward == static_cast<int>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else if (resetPrize) {
        availableReward = 1;
        // Only the field is cleared. The stored day stays until the next claim overwrites it, and
        // each check until then comes to the same result.
        lastReward = 0;
    }
}

void DailyRewards::ClaimPrize() {
    if (!isInitialized) {
        Log::error("Daily rewards: the time is not known, so nothing can be claimed.");
        return;
    }
    if (availableReward >= 1) {
        // A copy is kept because a listener that runs CheckRewards during the event would change
        // `availableReward`.
        int day = availableReward;
        // The claim is recorded before anyone hears of it: the credit's immediate save then
        // writes both, so a crash can never leave a credited day claimable again.
        Prefs::setInt(prefKey(prefkeys::LastReward), day);
        Prefs::setString(prefKey(prefkeys::LastRewardTime), formatRoundTrip(now + debugTime));
        // The offset is saved along with the claim time that contains it. If a day was added for a
        // test and the offset were lost on restart, the claim would lie in the future and the gap
        // would be negative.
        Prefs::setInt(prefKey(prefkeys::DebugTime),
                      static_cast<int>(debugTime.ticks() / TimeSpan::kTicksPerHour));
        claimCreditOpen_ = true;
        onClaimPrize.invoke(day);
        claimCreditOpen_ = false;
        Log::info("ID " + std::to_string(instanceId) + " Reward [" + GetReward(day).toString() +
                  "] Claimed!");
    } else if (availableReward == 0) {
        Log::error("Error! The player is trying to claim the same reward twice.");
    }
    // The claim just stored is now less than a day old, so this check sets `availableReward` to 0
    // and a second call is refused.
    CheckRewards();
}

TimeSpan DailyRewards::GetTimeDifference() const {
    // This is 24 hours minus the gap that CheckRewards measures: a claim 5 h ago leaves 19 h, one
    // 30 h ago gives -6 h. It reaches zero just when that gap becomes one full day.
    return (lastRewardTime - now) - debugTime + TimeSpan::fromHours(24);
}

Reward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        Log::error("Daily rewards: there is no day " + std::to_string(day) + " in a list of " +
                   std::to_string(rewards.size()) + ".");
        return {};
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

void DailyRewards::Reset() {
    // Only the stored values go. The fields keep their old contents until the next CheckRewards or
    // LoadDebugTime.
    Prefs::deleteKey(prefKey(prefkeys::LastRewardTime));
    Prefs::deleteKey(prefKey(prefkeys::LastReward));
    Prefs::deleteKey(prefKey(prefkeys::DebugTime));
}

void DailyRewards::LoadDebugTime() {
    debugTime = TimeSpan::fromHours(Prefs::getInt(prefKey(prefkeys::DebugTime), 0));
}

void DailyRewards::OnClaimPrizeDailyRewards(int day) {
    DailyRewards* source = GetInstance(0);
    if (!source) return;
    Reward r = source->GetReward(day);
    Log::info(r.unit);
    Log::info(std::to_string(r.reward));
    // A shown main menu of the kind that knows the rewards refreshes its balance.
    if (Newmenuanim* menu = Newmenuanim::instance.get(); menu && menu->isActiveAndEnabled())
        menu->LoadCoins();
    // The credit is taken before the amount is tested, so a reward of amount 0 uses it up too.
    if (source->takeClaimCredit() && r.reward > 0) creditClaimedReward(r.reward);
    Log::info(std::to_string(Prefs::getInt(prefkeys::MY_REWARD_KEY, 0)));
}

bool DailyRewards::takeClaimCredit() {
    // Reading and clearing happen in one step: the first caller during a claim gets true, the
    // second false.
    return std::exchange(claimCreditOpen_, false);
}

const HandlerTable& DailyRewards::handlers() const {
    static const HandlerTable table{
        {"ClaimPrize", &DailyRewards::ClaimPrize},
        {"CheckRewards", &DailyRewards::CheckRewards},
        {"Reset", &DailyRewards::Reset},
        {"LoadDebugTime", &DailyRewards::LoadDebugTime},
    };
    return table;
}

} // namespace mh
