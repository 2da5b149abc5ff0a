#include "app/MudhaulGame.h"

#include "app/HouseAdvertFace.h"
#include "app/RunFields.h"
#include "menus/PlayerSettings.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "rewards/CloudClockBuilder.h"
#include "rewards/RewardSettings.h"
#include "scenes/SceneCatalog.h"
#include "state/GameConfigs.h"
#include "state/PrefKeys.h"

#include <algorithm>

namespace mh {

void MudhaulGame::registerScenes(SceneRegistry& registry) const {
    registerGameScenes(registry);
}

std::string MudhaulGame::startupScene() const {
    return kStartupSceneName;
}

void MudhaulGame::configure(const RuntimeConfig& config) const {
    // A scripted session never reaches off the machine unless it names its time sources.
    RewardSettings& rewards = RewardSettings::current();
    rewards = RewardSettings{};
    rewards.setTimeSources(config.timeSources);
    rewards.useDeviceClock = config.deviceClock || (config.scripted && config.timeSources.empty());
    CloudClockBuilder::reset();
    resetRunFields();
    PlayerSettings::load();
}

void MudhaulGame::decorateHouseAdvert(GameObject& overlay) const {
    buildHouseAdvertFace(overlay);
}

void MudhaulGame::skipStartup() const {
    // The start-up object would open the menu over the chosen scene a second later.
    if (GameConfigs* configs = GameConfigs::Instance.get()) configs->cancelInvoke("LoadMenu");
}

void MudhaulGame::prepareProfile(const std::string& scene, int level) const {
    Prefs::setInt(prefkeys::Selecttheme, scene == "RaceMode" ? 2 : 1);
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, level);
    Prefs::setInt(prefkeys::TotalLevelsUnlocked, std::max(level, 1));
    Prefs::setInt(prefkeys::CurrentVehicle, 0);
    // The first race's help panel would wait for a press that never comes.
    Prefs::setInt(prefkeys::Helpfirsrtime, 2);
}

void MudhaulGame::pressOn(Engine& engine) const {
    // A career level opens with the driving help ("OK") over the level's own ("GO").
    for (const char* button : {"Helpbtn", "Close"})
        if (GameObject* shown = engine.find(button))
            if (auto* b = shown->getComponent<Button>()) b->click();
}

} // namespace mh
