/*
 * Runs the timed-rewards window on top of the TimedRewards beside it. awake() hides the window and
 * finds that component, onEnable() connects to its events, and start() fills the pick panel and
 * binds the buttons. A successful onInitialize opens the window and starts the frame loop that
 * drives the countdown; onCanClaim then enables the claim button. A press leads through Claim(),
 * and for a picked reward through OnClickReward(), to ClaimReward(), which shows the notice if the
 * claim is accepted.
 */
#include "rewards/TimedRewardsInterface.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace mh {

void TimedRewardsInterface::awake() {
    if (canvas) canvas->setActive(false);
    if (panelDebug) panelDebug->setActive(isDebug);
    timedRewards = gameObject().getComponent<TimedRewards>();
    if (!timedRewards)
        Log::error("TimedRewardsInterface on \"" + gameObject().name() +
                   "\" has no TimedRewards beside it; the window stays hidden.");
}

void TimedRewardsInterface::onEnable() {
    // Relies on awake() having looked the component up; without it no listener is connected and
    // nothing opens the window.
    if (!timedRewards || gameObject().markedForDestroy()) return;
    Ref<TimedRewardsInterface> self(this);
    canClaimListener_ = timedRewards->onCanClaim.connect([self] {
        if (self) self->OnCanClaim();
    });
    initializeListener_ =
        timedRewards->onInitialize.connect([self](bool error, const std::string& message) {
            if (self) self->OnInitialize(error, message);
        });
}

void TimedRewardsInterface::onDisable() {
    canClaimListener_.disconnect();
    initializeListener_.disconnect();
}

void TimedRewardsInterface::start() {
    InitializeAvailableRewardsUI();
    // Stays disabled until OnCanClaim() reports a reward.
    if (buttonClaim) buttonClaim->interactable = false;
    if (panelAvailableRewards) panelAvailableRewards->setActive(false);
    // The names bound here have to match the entries of handlers().
    if (buttonCloseAvailable) buttonCloseAvailable->bind(*this, "CloseAvailable");
    if (buttonClaim) buttonClaim->bind(*this, "Claim");
    if (buttonCloseReward) buttonCloseReward->bind(*this, "CloseReward");
    if (buttonReset) buttonReset->bind(*this, "ResetTimer");
    if (buttonReloadScene) buttonReloadScene->bind(*this, "ReloadScene");
}

void TimedRewardsInterface::InitializeAvailableRewardsUI() {
    if (!timedRewards) return;
    if (!rewardPrefab || !rewardsGroup) {
        Log::error("TimedRewardsInterface: the reward template or the reward list is not set up.");
        return;
    }
    int count = static_cast<int>(timedRewards->rewards.size());
    for (int i = 0; i < count; ++i) {
        GameObject& copy =
            Engine::current().instantiate(*rewardPrefab, &rewardsGroup->gameObject());
        glm::vec3 scale = copy.transform().localScale();
        // Sets x and y of the copy's scale to 1 and keeps its z.
        copy.transform().setLocalScale({1.0f, 1.0f, scale.z});
        auto* entry = copy.getComponent<TimedRewardUI>();
        // Every copy comes from the same template, so the first one without the component ends the
        // loop; that copy is destroyed and not left in the list.
        if (!entry) {
            Log::error("TimedRewardsInterface: the reward template carries no TimedRewardUI.");
            Engine::current().destroy(copy);
            return;
        }
        // The index travels with the binding, so one handler serves all entries and knows which
        // reward was pressed.
        if (entry->button) entry->button->bind(*this, "OnClickReward", i);
        // Has to be set before Initialize(), which reads the texts and the picture from it.
        entry->reward = timedRewards->GetReward(i);
        entry->index = i;
        entry->Initialize();
        rewardsUI.emplace_back(entry);
    }
    rewardsGroup->layout();
}

void TimedRewardsInterface::Claim() {
    if (!timedRewards) return;
    // Disabled at once, so a second press cannot start another claim while the player is still
    // picking.
    if (buttonClaim) buttonClaim->interactable = false;
    int count = static_cast<int>(timedRewards->rewards.size());
    // A single reward is claimed directly, even with isRewardRandom set; with several, that flag
    // decides between a draw and the pick panel.
    if (count == 1)
        ClaimReward(0);
    else if (timedRewards->isRewardRandom)
        ClaimReward(Random::range(0, count));
    else if (panelAvailableRewards)
        panelAvailableRewards->setActive(true);
}

void TimedRewardsInterface::OnClickReward(int index) {
    if (panelAvailableRewards) panelAvailableRewards->setActive(false);
    ClaimReward(index);
}

void TimedRewardsInterface::ClaimReward(int index) {
    // A refused claim ends here, so the notice is shown only for a reward that was really claimed.
    if (!timedRewards || !timedRewards->ClaimReward(index)) return;
    if (panelReward) panelReward->setActive(true);
    Reward r = timedRewards->GetReward(index);
    if (imageRewardMessage) imageRewardMessage->sprite = r.sprite;
    if (textReward)
        textReward->text = r.reward >= 1
                               ? "You got " + std::to_string(r.reward) + " " + r.unit + "!"
                               : "You got " + r.unit + "!";
}

void TimedRewardsInterface::CloseAvailable() {
    if (panelAvailableRewards) panelAvailableRewards->setActive(false);
    // Closing the pick panel claims nothing, so the button disabled by Claim() is made usable
    // again.
    if (buttonClaim) buttonClaim->interactable = true;
}

void TimedRewardsInterface::CloseReward() {
    if (panelAvailableRewards) panelAvailableRewards->setActive(false);
    if (panelReward) panelReward->setActive(false);
}

void TimedRewardsInterface::ResetTimer() {
    // Reset() raises onCanClaim, so a connected window has already run OnCanClaim() when this call
    // returns.
    if (timedRewards) timedRewards->Reset();
    if (buttonClaim) buttonClaim->interactable = true;
}

void TimedRewardsInterface::ReloadScene() {
    Engine& engine = Engine::current();
    engine.loadScene(engine.activeSceneName());
}

void TimedRewardsInterface::OnInitialize(bool error, const std::string& /*message*/) {
    // After an error the window stays closed and no frame loop is started from here.
    if (error) return;
    if (canvas) canvas->setActive(true);
    UpdateTextInfo();
    startCoroutine(frameLoop());
}

Task TimedRewardsInterface::frameLoop() {
    for (;;) {
        co_await NextFrame{};
        // Ticks before the text is written, so the label shows the time left after this frame's
        // step.
        if (timedRewards) timedRewards->TickTime();
        UpdateTextInfo();
    }
}

void TimedRewardsInterface::UpdateTextInfo() {
    if (!timedRewards || !textInfo) return;
    // At zero or below nothing is written, which leaves the "Reward Ready!" set by OnCanClaim() in
    // place.
    if (timedRewards->timer.ticks() > 0) textInfo->text = timedRewards->GetFormattedTime();
}

void TimedRewardsInterface::OnCanClaim() {
    if (buttonClaim) {
        buttonClaim->interactable = true;
        if (!buttonClaim->gameObject().activeInHierarchy())
            buttonClaim->gameObject().setActive(true);
    }
    if (textInfo) textInfo->text = "Reward Ready!";
}

const HandlerTable& TimedRewardsInterface::handlers() const {
    static const HandlerTable table{
        {"Claim", &TimedRewardsInterface::Claim},
        {"CloseAvailable", &TimedRewardsInterface::CloseAvailable},
        {"CloseReward", &TimedRewardsInterface::CloseReward},
        {"ResetTimer", &TimedRewardsInterface::ResetTimer},
        {"ReloadScene", &TimedRewardsInterface::ReloadScene},
        {"OnClickReward", &TimedRewardsInterface::OnClickReward},
        {"ClaimReward", &TimedRewardsInterface::ClaimReward},
    };
    return table;
}

} // namespace mh
