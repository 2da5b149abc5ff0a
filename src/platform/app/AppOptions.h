#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace mh {

/// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> logFile;
    std::optional<long> frames;
    float step = 1.0f / 60.0f;
    std::string rateUrl;
    std::string moreGamesUrl;
    /// Web time sources of the reward clock, in order; the built-in ones when none is given.
    std::vector<std::string> timeSources;
    bool deviceClock = false;
    /// Where the game's data/ is; unset: found as AssetPaths describes.
    std::optional<std::filesystem::path> dataDir;
    /// Windowed runs stay silent.
    bool noSound = false;
    /// Seeds the game's random source; scripted runs otherwise use 1, others the clock.
    std::optional<std::uint32_t> seed;
    /// Windowed runs: the window's size and mode (unset: as the settings say), a PNG of the last
    /// frame, and a scene to open at once.
    std::optional<glm::ivec2> windowSize;
    std::optional<bool> fullscreen;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> scene;
    /// Profile runs: SCENE[:LEVEL], seconds of game time measured, and a JSON file of figures.
    std::optional<std::string> profile;
    float profileTime = 20.0f;
    std::optional<std::filesystem::path> profileJson;
    /// Windowed: the autopilot plays the game's demo playlist round and round, on a store in
    /// memory, until a press opens the menu.
    bool demo = false;
};

/// Where the store lives unless --prefs says otherwise: $XDG_DATA_HOME/mudhaul/prefs.sqlite,
/// falling back to ~/.local/share/mudhaul/prefs.sqlite.
std::filesystem::path defaultPrefsPath();

struct RuntimeConfig;
/// The runtime these options ask for. A scripted run keeps its store in memory unless --prefs
/// names one.
RuntimeConfig runtimeConfigFor(const AppOptions& options);

} // namespace mh
