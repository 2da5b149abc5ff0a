#include "app/MudhaulGame.h"

#include "app/HouseAdvertFace.h"
#include "app/RunFields.h"
#include "menus/PlayerSettings.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "play/TimeManager.h"
#include "rewards/CloudClockBuilder.h"
#include "rewards/RewardSettings.h"
#include "scenes/SceneCatalog.h"
#include "state/GameConfigs.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace mh {
namespace {

// The career levels a player can choose.
constexpr int kCareerLevels = 15;
// The race's tracks; it draws one as its first draw from the game's random source.
constexpr int kRaceTracks = 9;
// A demo turn of a career level lasts its time limit and a moment of the time-up panel, but
// never more than a few minutes: a watcher sees a long level's first stretch.
constexpr float kTimeUpShownSeconds = 6.0f;
constexpr float kLongestCareerTurnSeconds = 150.0f;
// A race is over in well under a minute; a lost one waits on its time-up panel no longer.
constexpr float kRaceTurnSeconds = 90.0f;
// Free roam never ends by itself.
constexpr float kFreeRoamTurnSeconds = 40.0f;

/// The race level (the seed of the race's draw, see prepareProfile) that races on `track`.
int raceLevelFor(int track) {
    const std::mt19937 before = Random::engine();
    int level = 1;
    for (;; ++level) {
        Random::seed(std::uint32_t(level));
        if (Random::range(0, kRaceTracks) == track) break;
    }
    Random::engine() = before;
    return level;
}

} // namespace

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
    const bool race = scene == "RaceMode";
    Prefs::setInt(prefkeys::Selecttheme, race ? 2 : 1);
    // A race's level only seeds the draw of its track: its clock is the first level's, as a
    // new player's first race has it.
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, race ? 1 : level);
    Prefs::setInt(prefkeys::TotalLevelsUnlocked, race ? 1 : std::max(level, 1));
    Prefs::setInt(prefkeys::CurrentVehicle, 0);
    // The first race's help panel would wait for a press that never comes.
    Prefs::setInt(prefkeys::Helpfirsrtime, 2);
    if (race) Random::seed(std::uint32_t(std::max(level, 1)));
}

void MudhaulGame::pressOn(Engine& engine) const {
    // A career level opens with the driving help ("OK") over the level's own ("GO").
    for (const char* button : {"Helpbtn", "Close"})
        if (GameObject* shown = engine.find(button))
            if (auto* b = shown->getComponent<Button>()) b->click();
}

DemoPlaylist MudhaulGame::demoPlaylist() const {
    DemoPlaylist playlist;
    playlist.menu = "Menu";
    for (int level = 1; level <= kCareerLevels; ++level) {
        const float career =
            std::min(TimeManager::limitFor(level) + kTimeUpShownSeconds, kLongestCareerTurnSeconds);
        playlist.entries.push_back({"CarrerMode", level, career});
        playlist.entries.push_back(
            {"RaceMode", raceLevelFor((level - 1) % kRaceTracks), kRaceTurnSeconds});
        playlist.entries.push_back({"FreeMode", 1, kFreeRoamTurnSeconds});
    }
    return playlist;
}

} // namespace mh
