/*
 * Runs the daily-rewards window on top of the DailyRewards component of the same game object. The
 * day entries are built once at start and repainted by UpdateUI, which runs CheckRewards first and
 * so shows the current state. When the time is announced, a frame loop begins that advances the
 * clock and the countdown. `readyToClaim` links the two: while it is true the countdown rests, and
 * a claim clears it.
 */
#include "rewards/DailyRewardsInterface.h"

#include "menus/Newmenuanim.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/Animator.h"

#include <algorithm>

namespace mh {

void DailyRewardsInterface::awake() {
    dailyRewards = gameObject().getComponent<DailyRewards>();
    if (!dailyRewards)
        Log::error("DailyRewardsInterface on \"" + gameObject().name() +
                   "\" has no DailyRewards beside it; the window stays closed.");
}

void DailyRewardsInterface::onEnable() {
    if (!dailyRewards || gameObject().markedForDestroy()) return;
    Ref<DailyRewardsInterface> self(this);
    // The listener holds a Ref and tests it, so an event that arrives after this component is gone
    // does nothing.
    claimListener_ = dailyRewards->onClaimPrize.connect([self](int day) {
        if (self) self->OnClaimPrize(day);
    });
    initializeListener_ =
        dailyRewards->onInitialize.connect([self](bool error, const std::string& message) {
            if (self) self->OnInitialize(error, message);
        });
}

void DailyRewardsInterface::onDisable() {
    claimListener_.disconnect();
    initializeListener_.disconnect();
}

void DailyRewardsInterface::start() {
    // The entries have to exist before UpdateUI at the end of this method can paint them.
    InitializeDailyRewardsUI();
    if (panelDebug) panelDebug->setActive(isDebug);
    // Buttons are bound by name, so each name used here needs its entry in handlers().
    if (buttonClaim) buttonClaim->bind(*this, "Claim");
    if (buttonCloseReward) buttonCloseReward->bind(*this, "CloseReward");
    if (buttonCloseWindow) buttonCloseWindow->bind(*this, "CloseWindow");
    if (buttonAdvanceDay) buttonAdvanceDay->bind(*this, "AdvanceDay");
    if (buttonAdvanceHour) buttonAdvanceHour->bind(*this, "AdvanceHour");
    if (buttonReset) buttonReset->bind(*this, "ResetRewards");
    if (buttonReloadScene) buttonReloadScene->bind(*this, "ReloadScene");
    // While the time is unknown CheckRewards offers nothing, so this pass hides the claim button;
    // OnInitialize repeats it once the time is there.
    UpdateUI();
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (!dailyRewards) return;
    if (!dailyRewardPrefab || !dailyRewardsGroup) {
        Log::error("DailyRewardsInterface: the day template or the day list is not set up.");
        return;
    }
    int days = static_cast<int>(dailyRewards->rewards.size());
    for (int d = 1; d <= days; ++d) {
        GameObject& copy =
            Engine::current().instantiate(*dailyRewardPrefab, &dailyRewardsGroup->gameObject());
        glm::vec3 scale = copy.transform().localScale();
        // Width and height scale are set to 1 whatever the template carries; only the depth scale
        // is kept.
        copy.transform().setLocalScale({1.0f, 1.0f, scale.z});
        auto* entry = copy.getComponent<DailyRewardUI>();
        if (!entry) {
            Log::error("DailyRewardsInterface: the day template carries no DailyRewardUI.");
            Engine::current().destroy(copy);
            // Every further copy would come from the same template, so the loop ends here instead
            // of logging the error once per day.
            return;
        }
        entry->day = d;
        entry->reward = dailyRewards->GetReward(d);
        entry->Initialize();
        // Entries are added in day order, so index i holds day i + 1; SnapToReward relies on this.
        dailyRewardsUI.emplace_back(entry);
    }
    dailyRewardsGroup->layout();
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    dailyRewards->CheckRewards();
    bool claimable = false;
    using State = DailyRewardUI::DailyRewardState;
    for (auto& ref : dailyRewardsUI) {
        DailyRewardUI* entry = ref.get();
        if (!entry) continue;
        // The claimable day is tested first, so it wins even if `lastReward` covers it too. With
        // `lastReward` 3 and `availableReward` 4, days 1 to 3 are claimed, day 4 is lit for
        // claiming and day 5 onward is unavailable. An `availableReward` of 0 matches no entry, as
        // days count from 1.
        if (entry->day == dailyRewards->availableReward) {
            entry->state = State::UNCLAIMED_AVAILABLE;
            claimable = true;
        } else if (entry->day <= dailyRewards->lastReward) {
            entry->state = State::CLAIMED;
        } else {
            entry->state = State::UNCLAIMED_UNAVAILABLE;
        }
        entry->Refresh();
    }
    if (buttonClaim) buttonClaim->gameObject().setActive(claimable);
    // There is no else branch: with nothing to claim, the text and the animator are left to
    // CheckTimeDifference.
    if (claimable) {
        SnapToReward();
        setAnimator(true);
        if (textTimeDue) {
            textTimeDue->fontSize = 33;
            textTimeDue->text = "claim your reward!";
        }
    }
    readyToClaim = claimable;
}

void DailyRewardsInterface::SnapToReward() {
    if (!dailyRewards || dailyRewardsUI.empty()) return;
    if (dailyRewardsGroup) dailyRewardsGroup->layout();
    int last = static_cast<int>(dailyRewardsUI.size()) - 1;
    // Used as an index, the last claimed day points at the day after it: 3 gives the entry of day
    // 4. After day 7 of 7 the clamp holds it at index 6, the last entry.
    int i = dailyRewards->lastReward;
    if (last < i) ++i;
    i = std::clamp(i, 0, last);
    DailyRewardUI* target = dailyRewardsUI[static_cast<std::size_t>(i)].get();
    if (!target || !scrollRect || !scrollRect->content) return;
    GameObject& content = *scrollRect->content;
    const auto& siblings = content.children();
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &target->gameObject(); });
    // The entry must be a direct child of the scrolled content, or the position stays as it is.
    if (at == siblings.end()) return;
    // The position is the entry's share of all children of the content, not only of the day
    // entries: index 3 of 7 gives about 0.43.
    float index = static_cast<float>(at - siblings.begin());
    scrollRect->setVerticalNormalizedPosition(index / static_cast<float>(siblings.size()));
}

void DailyRewardsInterface::CheckTimeDifference() {
    // This runs every frame, so the early return also keeps UpdateUI and the scrolling from
    // repeating while a reward waits to be claimed.
    if (readyToClaim || !dailyRewards) return;
    TimeSpan left = dailyRewards->GetTimeDifference();
    if (left.ticks() <= 0) {
        // UpdateUI replaces this value with its own finding. If CheckRewards offers nothing, it
        // falls back to false and the next frame tests again.
        readyToClaim = true;
        UpdateUI();
        SnapToReward();
        return;
    }
    setAnimator(false);
    if (textTimeDue) {
        // The same text widget also carries the claim message, so both places set the size along
        // with the words.
        textTimeDue->fontSize = 40;
        textTimeDue->text = " " + DailyRewardsCore::GetFormattedTime(left) + " ";
    }
}

// Called from within ClaimPrize, so the reward panel is already open when Claim goes on to repaint
// the days.
void DailyRewardsInterface::OnClaimPrize(int day) {
    if (!dailyRewards) return;
    if (panelReward) panelReward->setActive(true);
    Reward r = dailyRewards->GetReward(day);
    if (imageReward) imageReward->sprite = r.sprite;
    if (textReward)
        textReward->text = r.reward >= 1
                               ? "You got " + std::to_string(r.reward) + " " + r.unit + "!"
                               : "You got " + r.unit + "!";
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*message*/) {
    // After a failed lookup the frame loop is not started, so the clock and the countdown stand
    // still and the claim button stays hidden.
    if (error) return;
    UpdateUI();
    if (Rewardui) Rewardui->setActive(false);
    Log::info("Reward Activate");
    SnapToReward();
    CheckTimeDifference();
    // One loop is enough and there must be no second: each loop calls TickTime, so two would make
    // the clock run at double speed.
    startCoroutine(frameLoop());
}

Task DailyRewardsInterface::frameLoop() {
    for (;;) {
        co_await NextFrame{};
        // The clock moves first, so that the countdown shows the time of this frame.
        if (dailyRewards) dailyRewards->TickTime();
        CheckTimeDifference();
    }
}

void DailyRewardsInterface::More() {
    Log::info("MoreGames....");
}

void DailyRewardsInterface::Claim() {
    if (dailyRewards) dailyRewards->ClaimPrize();
    readyToClaim = false;
    // The fresh claim leaves nothing to claim, so this hides the button and keeps `readyToClaim`
    // false; the countdown returns with the next frame step.
    UpdateUI();
}

void DailyRewardsInterface::CloseReward() {
    if (panelReward) panelReward->setActive(false);
    if (Rewardui) Rewardui->setActive(false);
    Log::info("Closebtn1");
    // A shown main menu of the kind that knows the rewards refreshes its balance.
    if (Newmenuanim* menu = Newmenuanim::instance.get(); menu && menu->isActiveAndEnabled())
        menu->LoadCoins();
}

void DailyRewardsInterface::CloseWindow() {
    if (Rewardui) Rewardui->setActive(false);
    Log::info("Closebtn3");
}

void DailyRewardsInterface::AdvanceDay() {
    // The offset changes in memory only. ClaimPrize is what stores it, so without a claim a
    // restart goes back to the offset saved with the last one.
    if (dailyRewards) dailyRewards->debugTime += TimeSpan::fromDays(1);
    UpdateUI();
}

void DailyRewardsInterface::AdvanceHour() {
    if (dailyRewards) dailyRewards->debugTime += TimeSpan::fromHours(1);
    UpdateUI();
}

void DailyRewardsInterface::ResetRewards() {
    if (!dailyRewards) return;
    dailyRewards->Reset();
    // Reset deletes the stored offset but not the field, so the running offset and claim time are
    // cleared here.
    dailyRewards->debugTime = TimeSpan{};
    dailyRewards->lastRewardTime = DateTime{};
    readyToClaim = false;
}

void DailyRewardsInterface::ReloadScene() {
    Engine& engine = Engine::current();
    // With `isSingleton` set, the rewards object outlives the reload, and the copy that the
    // reopened scene brings is removed in its awake.
    engine.loadScene(engine.activeSceneName());
}

// On while a reward can be claimed, off during the countdown; without `Anim` or an Animator beside
// it nothing happens.
void DailyRewardsInterface::setAnimator(bool on) {
    if (!Anim) return;
    if (auto* animator = Anim->gameObject().getComponent<Animator>()) animator->setEnabled(on);
}

const HandlerTable& DailyRewardsInterface::handlers() const {
    static const HandlerTable table{
        {"Claim", &DailyRewardsInterface::Claim},
        {"CloseReward", &DailyRewardsInterface::CloseReward},
        {"CloseWindow", &DailyRewardsInterface::CloseWindow},
        {"AdvanceDay", &DailyRewardsInterface::AdvanceDay},
        {"AdvanceHour", &DailyRewardsInterface::AdvanceHour},
        {"ResetRewards", &DailyRewardsInterface::ResetRewards},
        {"ReloadScene", &DailyRewardsInterface::ReloadScene},
        {"More", &DailyRewardsInterface::More},
        {"UpdateUI", &DailyRewardsInterface::UpdateUI},
    };
    return table;
}

} // namespace mh
