/*
 * Builds the rewards panel once, or finds the one an earlier menu built, and ties it to the menu
 * now on screen. Two logic objects carry the reward components, while the visible windows hang
 * under a shared panel; the builders join the two sides by filling the interface components'
 * references. Entry templates sit under a hidden holder beside the panel. The daily window must be
 * built before the panel gets its back button and clock notice, since both use parts of it.
 */
#include "scenes/RewardsPanel.h"

#include "menus/ClosesWithScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsInterface.h"
#include "rewards/IntegrationDailyRewards.h"
#include "rewards/IntegrationTimedRewards.h"
#include "rewards/RewardClockStatus.h"
#include "rewards/RewardSettings.h"
#include "rewards/TimedRewardUI.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "scenes/UiBuilders.h"

namespace mh {
namespace {

// The fully opaque backing of the boxes that open over a window, so the window's own text does not
// show through.
constexpr Color kNotice{0.32f, 0.24f, 0.16f, 1.0f};

// The order of the list is the order of the days. It is made on the first call and lives until the
// program ends, so the returned reference stays valid.
const std::vector<Reward>& weekOfRewards() {
    static const std::vector<Reward> week{
        // A chest per day, richer as the week goes on.
        {"Coins", 100, "chest_day1"}, {"Coins", 150, "chest_day2"}, {"Coins", 200, "chest_day3"},
        {"Coins", 250, "chest_day4"}, {"Coins", 300, "chest_day5"}, {"Coins", 400, "chest_day6"},
        {"Coins", 500, "chest_day7"},
    };
    return week;
}

// Lets a widget be built and its component taken in one expression. It gives a pointer, so it
// suits a result that goes straight into an interface field.
template <class T> T* componentOf(GameObject& go) {
    return go.getComponent<T>();
}

/// Makes `panel` modal, its way back `back`: Esc and the pad's B answer it and nothing beneath.
void closesOnBack(GameObject& panel, Button* back) {
    // The button has to exist by now, so callers run this after filling the field they take it
    // from.
    panel.addComponent<ModalPanel>().backButton = back;
}

// Shared by both windows, so the daily and the hourly reward go by the same source of time. The
// settings are read only while a panel is being built; a panel that is found again keeps what it
// was given. The flag is inverted on the way, as the setting names the device clock and the core
// names the cloud clock.
void useClockSettings(DailyRewardsCore& core) {
    const RewardSettings& settings = RewardSettings::current();
    core.cloudClockList = settings.cloudClocks;
    core.useCloudClock = !settings.useDeviceClock;
}

/// A scroll view whose content lays its children out in a grid that grows downwards.
GridLayoutGroup& gridInScrollView(GameObject& parent, const char* contentName, glm::vec2 position,
                                  glm::vec2 size, glm::vec2 cell, ScrollRect*& scroll) {
    // The content object is made by the scroll view, and renamed here so that it carries the name
    // of the group it holds. The ScrollRect goes back to the caller through `scroll`.
    GameObject& content = uib::scrollView(parent, "scrollRect", position, size, &scroll);
    content.setName(contentName);
    auto& grid = content.addComponent<GridLayoutGroup>();
    grid.cellSize = cell;
    // Spacing and padding count towards the width a row needs: four 220 cells take 4 * 220 + 3 *
    // 24 + 2 * 12 = 976 of the daily view's 980, and two take 488 of the timed view's 500. A
    // little more of either would cost a column.
    grid.spacing = {24.0f, 24.0f};
    grid.padding = {12.0f, 12.0f, 12.0f, 12.0f};
    grid.centerHorizontally = true;
    grid.fitHeight = true;
    return grid;
}

// Puts the reward clock and its interface on `logic`, the widgets under `panel` and the day entry
// under `templates`. The interface ends up holding a reference to each part it drives, so renaming
// or dropping a widget here means looking at its field there.
void buildDailyWindow(GameObject& panel, GameObject& templates, GameObject& logic) {
    auto& daily = logic.addComponent<DailyRewards>();
    useClockSettings(daily);
    daily.rewards = weekOfRewards();
    logic.addComponent<IntegrationDailyRewards>();
    auto& ui = logic.addComponent<DailyRewardsInterface>();
    // This is also how a later menu finds the panel again: buildPanel follows the surviving
    // DailyRewards to this reference.
    ui.Rewardui = &panel;

    // The two windows, 1060 and 560 wide with 40 between them, centred as one on the screen.
    GameObject& window = uib::panel(panel, "DailyWindow", {-300, 0}, {1060, 900}, uib::tone::panel);
    uib::title(window, "Title", "DAILY REWARDS", {0, 390}, {900, 80}, 60, uib::tone::gold);

    ScrollRect* scroll = nullptr;
    ui.dailyRewardsGroup =
        &gridInScrollView(window, "dailyRewardsGroup", {0, 90}, {980, 500}, {220, 220}, scroll);
    ui.scrollRect = scroll;

    // One day: the background is the entry's own image.
    GameObject& day = uib::panel(templates, "dailyRewardPrefab", {0, 0}, {220, 220}, colors::white);
    auto& entry = day.addComponent<DailyRewardUI>();
    entry.imageRewardBackground = day.getComponent<Image>();
    entry.textDay =
        componentOf<Text>(uib::text(day, "textDay", "Day", {0, 80}, {200, 50}, 34, colors::black));
    entry.imageReward =
        componentOf<Image>(uib::image(day, "imageReward", "coin", {0, 5}, {90, 90}));
    entry.textReward =
        componentOf<Text>(uib::text(day, "textReward", "", {0, -75}, {200, 50}, 32, colors::black));
    entry.showRewardName = true;
    ui.dailyRewardPrefab = &day;

    ui.textTimeDue =
        componentOf<Text>(uib::text(window, "textTimeDue", "", {0, -200}, {900, 70}, 40));
    GameObject& claim =
        uib::colorButton(window, "buttonClaim", "CLAIM", {0, -310}, {360, 110}, uib::tone::go);
    ui.buttonClaim = claim.getComponent<Button>();
    auto& pulse = claim.addComponent<Animator>();
    pulse.animation = "pulse";
    // Off at first; the interface is given the animator through Anim and so can switch it.
    pulse.setEnabled(false);
    ui.Anim = &pulse;
    ui.buttonCloseWindow =
        uib::colorButton(window, "buttonCloseWindow", "X", {480, 400}, {80, 80}, uib::tone::back)
            .getComponent<Button>();

    GameObject& notice = uib::panel(window, "panelReward", {0, 0}, {700, 480}, kNotice);
    ui.textReward = componentOf<Text>(
        uib::text(notice, "textReward", "", {0, 140}, {660, 80}, 44, uib::tone::gold));
    ui.imageReward =
        componentOf<Image>(uib::image(notice, "imageReward", "coin", {0, 10}, {140, 140}));
    ui.buttonCloseReward = uib::button(notice, "buttonCloseReward", "OK", {0, -160}, {260, 100})
                               .getComponent<Button>();
    ui.panelReward = &notice;
    // While the notice is up, Esc presses its OK button and does not reach the panel's own way
    // back.
    closesOnBack(notice, ui.buttonCloseReward.get());
    notice.setActive(false);

    // Four buttons 230 wide, 250 apart from centre to centre, run from -490 to 490 and so fit the
    // 1000 of the row.
    GameObject& debug = uib::panel(window, "panelDebug", {0, -420}, {1000, 70}, colors::clear);
    ui.buttonAdvanceDay = uib::button(debug, "buttonAdvanceDay", "+1 day", {-375, 0}, {230, 60})
                              .getComponent<Button>();
    ui.buttonAdvanceHour = uib::button(debug, "buttonAdvanceHour", "+1 hour", {-125, 0}, {230, 60})
                               .getComponent<Button>();
    ui.buttonReset =
        uib::button(debug, "buttonReset", "Reset", {125, 0}, {230, 60}).getComponent<Button>();
    ui.buttonReloadScene = uib::button(debug, "buttonReloadScene", "Reload", {375, 0}, {230, 60})
                               .getComponent<Button>();
    ui.panelDebug = &debug;
}

// The counterpart of buildDailyWindow for the hourly reward, with the same split between logic,
// panel and templates. It has no close button of its own: the X of the daily window closes both.
void buildTimedWindow(GameObject& panel, GameObject& templates, GameObject& logic) {
    auto& timed = logic.addComponent<TimedRewards>();
    useClockSettings(timed);
    // The amount appears again as the fixed text "50 Coins" in the window below, so the two have
    // to be changed together.
    timed.rewards = {{"Coins", 50, "coin"}};
    logic.addComponent<IntegrationTimedRewards>();
    auto& ui = logic.addComponent<TimedRewardsInterface>();

    // Spans x from 270 to 830, while the daily window spans -830 to 230. That leaves the gap of 40
    // and equal margins on both sides; widening one window means moving both.
    GameObject& window = uib::panel(panel, "canvas", {550, 0}, {560, 900}, uib::tone::panel);
    ui.canvas = &window;
    uib::title(window, "Title", "HOURLY REWARD", {0, 390}, {520, 80}, 52, uib::tone::gold);
    uib::image(window, "imageHourly", "coin", {0, 170}, {200, 200});
    uib::text(window, "textHourly", "50 Coins", {0, 20}, {520, 60}, 40);
    ui.textInfo = componentOf<Text>(uib::text(window, "textInfo", "", {0, -100}, {520, 70}, 44));
    ui.buttonClaim =
        uib::colorButton(window, "buttonClaim", "CLAIM", {0, -230}, {320, 110}, uib::tone::go)
            .getComponent<Button>();

    // The pick panel, used when the list holds several rewards and none is drawn at random.
    GameObject& pick = uib::panel(window, "panelAvailableRewards", {0, 0}, {540, 700}, kNotice);
    ScrollRect* scroll = nullptr;
    ui.rewardsGroup =
        &gridInScrollView(pick, "rewardsGroup", {0, 40}, {500, 520}, {220, 220}, scroll);
    ui.scrollRect = scroll;
    ui.buttonCloseAvailable =
        uib::button(pick, "buttonCloseAvailable", "CLOSE", {0, -290}, {260, 90})
            .getComponent<Button>();
    ui.panelAvailableRewards = &pick;
    closesOnBack(pick, ui.buttonCloseAvailable.get());

    GameObject& choice = uib::panel(templates, "rewardPrefab", {0, 0}, {220, 220}, colors::white);
    auto& entry = choice.addComponent<TimedRewardUI>();
    // The button sits on the entry's own object, so the whole cell is the target and not just a
    // part of it.
    entry.button = &choice.addComponent<Button>();
    entry.textReward = componentOf<Text>(
        uib::text(choice, "textReward", "", {0, 70}, {200, 60}, 40, colors::black));
    entry.imageReward =
        componentOf<Image>(uib::image(choice, "imageReward", "coin", {0, 0}, {80, 80}));
    entry.textUnit = componentOf<Text>(
        uib::text(choice, "textUnit", "", {0, -70}, {200, 50}, 30, colors::black));
    ui.rewardPrefab = &choice;

    GameObject& notice = uib::panel(window, "panelReward", {0, 0}, {520, 480}, kNotice);
    ui.textReward = componentOf<Text>(
        uib::text(notice, "textReward", "", {0, 140}, {500, 80}, 40, uib::tone::gold));
    ui.imageRewardMessage =
        componentOf<Image>(uib::image(notice, "imageRewardMessage", "coin", {0, 10}, {140, 140}));
    ui.buttonCloseReward = uib::button(notice, "buttonCloseReward", "OK", {0, -160}, {260, 100})
                               .getComponent<Button>();
    ui.panelReward = &notice;
    closesOnBack(notice, ui.buttonCloseReward.get());
    notice.setActive(false);

    GameObject& debug = uib::panel(window, "panelDebug", {0, -370}, {520, 70}, colors::clear);
    ui.buttonReset =
        uib::button(debug, "buttonReset", "Ready", {-130, 0}, {240, 60}).getComponent<Button>();
    ui.buttonReloadScene = uib::button(debug, "buttonReloadScene", "Reload", {130, 0}, {240, 60})
                               .getComponent<Button>();
    ui.panelDebug = &debug;
}

// Gives back the surviving panel when there is one, otherwise builds the canvas, both windows and
// the clock notice.
GameObject& buildPanel(GameObject& menuCanvas) {
    // Reuse needs the whole chain: a living DailyRewards, an interface on the same object and a
    // panel it still refers to. If a link is missing, a new panel is built.
    if (DailyRewards* survivor = DailyRewards::GetInstance(0))
        if (auto* window = survivor->gameObject().getComponent<DailyRewardsInterface>();
            window && window->Rewardui)
            return *window->Rewardui;

    int order = 10;
    // Ten above the menu's own order, so a menu canvas at 5 puts the rewards at 15. Without a
    // Canvas to ask, the order stays 10.
    if (auto* c = menuCanvas.getComponent<Canvas>()) order = c->sortingOrder + 10;
    GameObject& root = uib::canvas(*menuCanvas.scene(), "Rewards", order);
    GameObject& panel = uib::fullPanel(root, "RewaedUi", uib::tone::dim);
    // Templates wait under a hidden holder; their copies come out shown.
    GameObject& templates = uib::group(root, "Templates");
    // Hiding the holder is enough to hide the templates, which stay active themselves; that is why
    // a copy placed elsewhere shows without being switched on.
    templates.setActive(false);
    GameObject& daily = root.addChild("DailyRewards");
    buildDailyWindow(panel, templates, daily);
    buildTimedWindow(panel, templates, root.addChild("TimedRewards"));
    // Only possible after buildDailyWindow, which creates the interface and its close button.
    closesOnBack(panel, daily.getComponent<DailyRewardsInterface>()->buttonCloseWindow.get());
    auto& status = panel.addComponent<RewardClockStatus>();
    status.clock = daily.getComponent<DailyRewards>();
    // Found by the name buildDailyWindow gives it. The result is used unchecked, so the two names
    // must match.
    GameObject& window = *panel.findChild("DailyWindow");
    status.DailyWindow = &window;
    // In place of the countdown and the claim button, which have nothing to show without the
    // time: where the player looks for the reward.
    GameObject& notice = uib::box(window, "ClockNotice", {0, -265}, {980, 230});
    // The notice covers y from -380 to -150, which takes in the countdown (-235 to -165) and the
    // claim button (-365 to -255). If either moves, the notice has to follow.
    status.Heading = uib::title(notice, "Heading", "", {0, 45}, {960, 100}, 64, uib::tone::gold)
                         .getComponent<Text>();
    status.Status =
        uib::text(notice, "ClockStatus", "", {0, -55}, {960, 60}, 36).getComponent<Text>();
    status.Notice = &notice;
    // Hidden last, once everything is wired. The reuse path above returns before this and leaves
    // the panel's visibility alone.
    panel.setActive(false);
    return panel;
}

} // namespace

// Called for each menu, whether the panel is new or found again. The ClosesWithScreen object is
// therefore made anew in the scene of the current menu, while the panel it points to may come from
// an earlier one.
GameObject& buildRewardsPanel(GameObject& menuCanvas) {
    GameObject& panel = buildPanel(menuCanvas);
    // The panel lives on with the reward clock; it is the menu's only while the menu is shown.
    menuCanvas.scene()->createObject("RewardsPanelScope").addComponent<ClosesWithScreen>().panel =
        &panel;
    return panel;
}

} // namespace mh
