#pragma once

namespace mh {

class Scene;

// One builder per scene name; each lives in the file of the same name.
void buildStartupScene(Scene& scene);
void buildMenuScene(Scene& scene);
void buildThemeSelectionScene(Scene& scene);
void buildLevelSelectionScene(Scene& scene);
void buildTruckSelectionScene(Scene& scene);
void buildLoadingScene(Scene& scene);
void buildCarrerModeScene(Scene& scene);
void buildRaceModeScene(Scene& scene);
void buildFreeModeScene(Scene& scene);
void buildMainLevelScene(Scene& scene);
void buildWinScene(Scene& scene);
void buildLevelFailScene(Scene& scene);
void buildFailScene(Scene& scene);
void buildSettingsScene(Scene& scene);

} // namespace mh
