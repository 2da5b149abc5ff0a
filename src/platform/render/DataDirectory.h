#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mh {

/// The places the game may find its data/ folder, most explicit first.
struct DataDirectoryPlaces {
    /// --data-dir: used as given, or the run stops.
    std::optional<std::filesystem::path> commandLine;
    /// $MUDHAUL_DATA_DIR: likewise.
    std::optional<std::filesystem::path> environment;
    /// The running program; its ../share/mudhaul lets an installed tree move as a whole.
    std::filesystem::path executable;
    /// share/mudhaul under the prefix the program was built for.
    std::filesystem::path installed;
    /// The build tree and the source tree's data/: a program still inside its build tree runs
    /// on the data it was built beside, and only then.
    std::filesystem::path buildTree;
    std::filesystem::path sourceData;

    /// This process's places, with the --data-dir given (if any).
    static DataDirectoryPlaces forThisProcess(std::optional<std::filesystem::path> commandLine);
};

/// What a search found: the directory, or none with every place it looked.
struct DataDirectorySearch {
    std::filesystem::path found;
    /// Each place looked at, in order, as "what (path)".
    std::vector<std::string> looked;
    /// An explicitly named place that holds no data stops the search; this says which.
    std::string refused;

    bool ok() const { return !found.empty(); }
    /// The one line a run without data prints.
    std::string failure() const;
};

/// A folder counts as game data when it holds the levels.
bool isDataDirectory(const std::filesystem::path& dir);

DataDirectorySearch findDataDirectory(const DataDirectoryPlaces& places);

} // namespace mh
