#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/Reward.h"

namespace mh {

/// One reward of the timed window's pick panel.
class TimedRewardUI : public Component {
    MH_COMPONENT(TimedRewardUI)

    Ref<Text> textReward;
    Ref<Text> textUnit;
    Ref<Image> imageReward;
    Ref<Button> button;
    /// From 0.
    int index = 0;
    Reward reward;

    /// Fills the texts and the picture from `reward`.
    void Initialize();
};

} // namespace mh
