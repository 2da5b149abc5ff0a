/*
 * Writes one day's number, reward and picture into its widgets and colours its background by
 * state; widgets that are not set are skipped.
 */
#include "rewards/DailyRewardUI.h"

namespace mh {

void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = "Day " + std::to_string(day);
    if (textReward) {
        // An amount below 1 is not shown: the unit stands alone.
        if (reward.reward >= 1)
            textReward->text = showRewardName ? std::to_string(reward.reward) + " " + reward.unit
                                              : std::to_string(reward.reward);
        else
            textReward->text = reward.unit;
    }
    if (imageReward) imageReward->sprite = reward.sprite;
}

void DailyRewardUI::Refresh() {
    if (!imageRewardBackground) return;
    imageRewardBackground->color =
        state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
}

} // namespace mh
