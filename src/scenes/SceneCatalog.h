#pragma once

namespace mh {

class SceneRegistry;

/// The name of the first scene of every run; nothing in the game loads it by name.
inline constexpr const char* kStartupSceneName = "Startup";

/// Registers every scene of the game under its name.
void registerGameScenes(SceneRegistry& registry);

} // namespace mh
