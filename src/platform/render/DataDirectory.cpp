/*
 * Decides which folder the game reads its data from. The candidates are first gathered from the
 * command line, the environment, /proc and compile-time macros without being tested, then tried in
 * a fixed order until one holds a levels folder. Each try is logged in the search result, and the
 * failure message is put together from that log unless an explicitly named place was refused.
 */
#include "platform/render/DataDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace mh {
namespace fs = std::filesystem;

namespace {

// Compares whole path components after resolving links, so /a/build2/game is not inside /a/build
// although the text matches. An empty dir must be ruled out first, since its zero components would
// match any file.
bool isInside(const fs::path& file, const fs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    fs::path a = fs::weakly_canonical(file, ec);
    if (ec) return false;
    fs::path b = fs::weakly_canonical(dir, ec);
    if (ec) return false;
    auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

} // namespace

DataDirectoryPlaces DataDirectoryPlaces::forThisProcess(std::optional<fs::path> commandLine) {
    DataDirectoryPlaces places;
    places.commandLine = std::move(commandLine);
    // A variable set to nothing counts as unset, so the search goes on to the later places.
    if (const char* env = std::getenv("MUDHAUL_DATA_DIR"); env && *env) places.environment = env;
    std::error_code ec;
    // When the link cannot be read the path stays empty, and the search skips the places derived
    // from it.
    places.executable = fs::read_symlink("/proc/self/exe", ec);
#ifdef MUDHAUL_INSTALLED_DATA_DIR
    places.installed = MUDHAUL_INSTALLED_DATA_DIR;
#endif
#if defined(MUDHAUL_BUILD_TREE) && defined(MUDHAUL_SOURCE_DATA_DIR)
    places.buildTree = MUDHAUL_BUILD_TREE;
    places.sourceData = MUDHAUL_SOURCE_DATA_DIR;
#endif
    return places;
}

bool isDataDirectory(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "levels", ec);
}

std::string DataDirectorySearch::failure() const {
    if (!refused.empty()) return refused;
    std::string line = "No game data found; looked in";
    for (std::size_t i = 0; i < looked.size(); ++i)
        line += (i ? ", " : " ") + looked[i];
    return line + ".";
}

DataDirectorySearch findDataDirectory(const DataDirectoryPlaces& places) {
    DataDirectorySearch search;
    auto consider = [&](const std::string& what, const fs::path& dir) {
        search.looked.push_back(what + " (" + dir.string() + ")");
        if (!isDataDirectory(dir)) return false;
        std::error_code ec;
        fs::path absolute = fs::absolute(dir, ec);
        // If the absolute path cannot be worked out, the directory is kept as it was given.
        search.found = (ec ? dir : absolute).lexically_normal();
        return true;
    };
    // A place the player named is never passed over for another one.
    if (places.commandLine) {
        if (!consider("--data-dir", *places.commandLine))
            search.refused = "--data-dir " + places.commandLine->string() +
                             " holds no game data (no levels/ folder in it).";
        return search;
    }
    if (places.environment) {
        if (!consider("MUDHAUL_DATA_DIR", *places.environment))
            search.refused = "MUDHAUL_DATA_DIR=" + places.environment->string() +
                             " holds no game data (no levels/ folder in it).";
        return search;
    }
    if (!places.executable.empty() &&
        consider("beside the program",
                 places.executable.parent_path().parent_path() / "share" / "mudhaul"))
        return search;
    if (!places.installed.empty() && consider("the install prefix", places.installed))
        return search;
    if (isInside(places.executable, places.buildTree) &&
        consider("the source tree", places.sourceData))
        return search;
    return search;
}

} // namespace mh
