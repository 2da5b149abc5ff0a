#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"

#include <string>
#include <vector>

namespace mh {

/// The daily-rewards window: the days of the list, the time until the next one, the claim
/// button and the notice of what was claimed. Sits on the object of its `DailyRewards`.
class DailyRewardsInterface : public Behaviour {
    MH_COMPONENT(DailyRewardsInterface)

    /// The window (the main menu's rewards panel).
    Ref<GameObject> Rewardui;
    /// Template of one day (carries DailyRewardUI).
    Ref<GameObject> dailyRewardPrefab;
    /// Carries the animator that draws attention to the claim button.
    Ref<Component> Anim;
    bool isDebug = false;
    Ref<GameObject> panelDebug;
    Ref<Button> buttonAdvanceDay;
    Ref<Button> buttonAdvanceHour;
    Ref<Button> buttonReset;
    Ref<Button> buttonReloadScene;
    /// The notice of a claimed reward.
    Ref<GameObject> panelReward;
    Ref<Text> textReward;
    Ref<Button> buttonCloseReward;
    Ref<Image> imageReward;
    Ref<Button> buttonClaim;
    Ref<Button> buttonCloseWindow;
    /// Time until the next reward, or the call to claim.
    Ref<Text> textTimeDue;
    /// Parent of the days.
    Ref<GridLayoutGroup> dailyRewardsGroup;
    Ref<ScrollRect> scrollRect;
    bool readyToClaim = false;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    Ref<DailyRewards> dailyRewards;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void InitializeDailyRewardsUI();
    void UpdateUI();
    void SnapToReward();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& message);
    void More();

    // Button steps.
    void Claim();
    void CloseReward();
    void CloseWindow();
    void AdvanceDay();
    void AdvanceHour();
    void ResetRewards();
    void ReloadScene();

    const HandlerTable& handlers() const override;

private:
    Task frameLoop();
    void setAnimator(bool on);

    Connection claimListener_;
    Connection initializeListener_;
};

} // namespace mh
