/*
 * Ties scene names to the functions that build them, so the registry can build a scene from its
 * name. A new scene needs its builder declared in SceneBuilders.h and a line here.
 */
#include "scenes/SceneCatalog.h"

#include "platform/core/SceneRegistry.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void registerGameScenes(SceneRegistry& registry) {
    registry.add(kStartupSceneName, buildStartupScene);
    registry.add("Menu", buildMenuScene);
    registry.add("ThemeSelection", buildThemeSelectionScene);
    registry.add("LevelSelection", buildLevelSelectionScene);
    registry.add("TruckSelection", buildTruckSelectionScene);
    registry.add("Loading", buildLoadingScene);
    // The spelling is part of the key, so code asking for this scene must use it exactly.
    registry.add("CarrerMode", buildCarrerModeScene);
    registry.add("RaceMode", buildRaceModeScene);
    registry.add("FreeMode", buildFreeModeScene);
    registry.add("MainLevel", buildMainLevelScene);
    registry.add("Win", buildWinScene);
    registry.add("LevelFail", buildLevelFailScene);
    registry.add("Fail", buildFailScene);
    registry.add("Settings", buildSettingsScene);
}

} // namespace mh
