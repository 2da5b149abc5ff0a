#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/TimedRewardUI.h"
#include "rewards/TimedRewards.h"

#include <string>
#include <vector>

namespace mh {

/// The timed-rewards window: the countdown, the claim button, the panel to pick a reward from
/// and the notice of what was claimed. Sits on the object of its `TimedRewards`.
class TimedRewardsInterface : public Behaviour {
    MH_COMPONENT(TimedRewardsInterface)

    /// The window.
    Ref<GameObject> canvas;
    bool isDebug = false;
    Ref<GameObject> panelDebug;
    /// Test: claimable now.
    Ref<Button> buttonReset;
    Ref<Button> buttonReloadScene;
    Ref<Button> buttonClaim;
    /// Time left, or "Reward Ready!".
    Ref<Text> textInfo;
    /// The notice of a claimed reward.
    Ref<GameObject> panelReward;
    Ref<Text> textReward;
    Ref<Button> buttonCloseReward;
    Ref<Image> imageRewardMessage;
    /// The panel in which the player picks a reward.
    Ref<GameObject> panelAvailableRewards;
    /// Template of one reward of the pick panel (carries TimedRewardUI).
    Ref<GameObject> rewardPrefab;
    Ref<Button> buttonCloseAvailable;
    /// Parent of the pick panel's rewards.
    Ref<GridLayoutGroup> rewardsGroup;
    Ref<ScrollRect> scrollRect;
    Ref<TimedRewards> timedRewards;
    std::vector<Ref<TimedRewardUI>> rewardsUI;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void OnInitialize(bool error, const std::string& message);
    void OnCanClaim();
    void ClaimReward(int index);
    void UpdateTextInfo();
    void InitializeAvailableRewardsUI();
    /// A reward of the pick panel pressed.
    void OnClickReward(int index);

    // Button steps.
    void Claim();
    void CloseAvailable();
    void CloseReward();
    void ResetTimer();
    void ReloadScene();

    const HandlerTable& handlers() const override;

private:
    Task frameLoop();

    Connection canClaimListener_;
    Connection initializeListener_;
};

} // namespace mh
