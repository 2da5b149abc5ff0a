/*
 * Copies the reward into its widgets, passing over each one that is not set.
 */
#include "rewards/TimedRewardUI.h"

namespace mh {

void TimedRewardUI::Initialize() {
    if (textUnit) textUnit->text = reward.unit;
    if (textReward) textReward->text = std::to_string(reward.reward);
    if (imageReward) imageReward->sprite = reward.sprite;
}

} // namespace mh
