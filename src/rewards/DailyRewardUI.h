#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/Reward.h"

#include <cstdint>

namespace mh {

/// One day of the daily-rewards window.
class DailyRewardUI : public Component {
    MH_COMPONENT(DailyRewardUI)

    enum class DailyRewardState : std::int32_t {
        UNCLAIMED_AVAILABLE = 0,
        UNCLAIMED_UNAVAILABLE = 1,
        CLAIMED = 2,
    };

    /// Show the unit after the amount.
    bool showRewardName = false;
    Ref<Text> textDay;
    Ref<Text> textReward;
    Ref<Image> imageRewardBackground;
    Ref<Image> imageReward;
    Color colorClaim{1.0f, 0.85f, 0.3f, 1.0f};
    Color colorUnclaimed{0.35f, 0.37f, 0.42f, 1.0f};
    /// From 1.
    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    /// Fills the texts and the picture from `day` and `reward`.
    void Initialize();
    /// The background follows the state: claimable and claimed days light up.
    void Refresh();
};

} // namespace mh
