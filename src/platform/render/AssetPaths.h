#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mh {

/// Where the game's run-time files are found.
class AssetPaths {
public:
    /// The data/ folder: the one the program chose at start (useDataDirectory), else the first
    /// found by findDataDirectory(); empty when there is none.
    static std::filesystem::path dataDirectory();
    /// Fixes the data/ folder for the rest of the run (the program does so once it has found it).
    static void useDataDirectory(const std::filesystem::path& dir);
    /// Whether a name from scene data may be used as a file name: letters, digits, '_', '-', '.',
    /// ' ' only, not starting with '.', so it can never leave its folder.
    static bool isSafeName(std::string_view name);
    /// data/sprites/<name>.png, when the name is safe and the file exists.
    static std::optional<std::filesystem::path> spriteFile(const std::filesystem::path& dataDir,
                                                           std::string_view name);
};

} // namespace mh
