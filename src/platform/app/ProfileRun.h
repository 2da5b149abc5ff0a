#pragma once

#include <optional>
#include <string>

namespace mh {

class Game;
struct AppOptions;

/// What --profile names: a scene and, for the career, a level.
struct ProfileTarget {
    std::string scene;
    int level = 1;
};
/// "CarrerMode:3" or "RaceMode"; nothing for an empty scene or a level that is not 1..999.
std::optional<ProfileTarget> parseProfileTarget(const std::string& text);

/// Plays the named scene unpaced (no vsync, no frame pacing) for --profile-time seconds of
/// game time with the autopilot driving, then prints where the frames went and, with
/// --profile-json, writes the same figures as JSON. Windowed unless --headless; the player's
/// save is left alone.
int runProfile(const AppOptions& options, const Game& game);

} // namespace mh
