#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsInterface.h"
#include "rewards/IntegrationDailyRewards.h"
#include "rewards/RewardTestSupport.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "scenes/RewardsPanel.h"
#include "scenes/UiBuilders.h"

#include <functional>

namespace mh::test {

/// The rewards panel as the main menu builds it, on the device clock.
class RewardsPanelFixture : public RewardFixture {
protected:
    struct Rig {
        Ref<GameObject> panel;
        Ref<DailyRewards> daily;
        Ref<DailyRewardsInterface> dailyUi;
        Ref<IntegrationDailyRewards> dailyIntegration;
        Ref<TimedRewards> timed;
        Ref<TimedRewardsInterface> timedUi;
    };
    using Tune = std::function<void(Rig&)>;

    RewardsPanelFixture() { RewardSettings::current().useDeviceClock = true; }

    /// Loads a menu holding the panel and runs until the components have their time; `tune`
    /// changes the scene data before anything wakes.
    void openMenu(Tune tune = {}) {
        loadScene("Menu", [this, tune](Scene& s) {
            GameObject& canvas = uib::canvas(s, "MenuCanvas");
            rig.panel = &buildRewardsPanel(canvas);
            GameObject* daily = s.findByName("DailyRewards");
            GameObject* timed = s.findByName("TimedRewards");
            if (daily) {
                rig.daily = daily->getComponent<DailyRewards>();
                rig.dailyUi = daily->getComponent<DailyRewardsInterface>();
                rig.dailyIntegration = daily->getComponent<IntegrationDailyRewards>();
            }
            if (timed) {
                rig.timed = timed->getComponent<TimedRewards>();
                rig.timedUi = timed->getComponent<TimedRewardsInterface>();
            }
            if (tune) tune(rig);
        });
        frames(2);
    }

    /// A new run of the game: a new engine and a new lookup, the store kept.
    void relaunch() {
        engine.reset();
        CloudClockBuilder::reset();
        rig = {};
        engine = std::make_unique<Engine>(registry);
    }

    /// The claim time of a claim made `ago` before the device clock's time.
    static std::string claimedAgo(TimeSpan ago) { return formatRoundTrip(testStart() - ago); }

    Rig rig;
};

} // namespace mh::test
