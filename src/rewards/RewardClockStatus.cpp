/*
 * Turns two flags of the reward clock into one status line, a failed connection taking precedence
 * over waiting; without a clock the line is empty.
 */
#include "rewards/RewardClockStatus.h"

namespace mh {

std::string RewardClockStatus::message(bool initialized, bool connectionFailed) {
    if (connectionFailed) return "No connection: rewards need the time from the web";
    if (!initialized) return "Waiting for the time service\u2026";
    return {};
}

void RewardClockStatus::update() {
    if (!Status) return;
    const DailyRewardsCore* c = clock.get();
    std::string line = c ? message(c->isInitialized, c->isErrorConnect) : std::string();
    if (Status->text != line) Status->text = std::move(line);
}

} // namespace mh
