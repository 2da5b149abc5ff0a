#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mh {

/// Where the game's run-time files are found.
class AssetPaths {
public:
    /// The data/ folder: $MUDHAUL_DATA_DIR, else ./data, else the source tree's data/ beside the
    /// build folder the program runs from; empty when none exists.
    static std::filesystem::path dataDirectory();
    /// Whether a name from scene data may be used as a file name: letters, digits, '_', '-', '.',
    /// ' ' only, not starting with '.', so it can never leave its folder.
    static bool isSafeName(std::string_view name);
    /// data/sprites/<name>.png, else <name>.svg, when the name is safe and the file exists.
    static std::optional<std::filesystem::path> spriteFile(const std::filesystem::path& dataDir,
                                                           std::string_view name);
};

} // namespace mh
