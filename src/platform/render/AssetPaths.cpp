/*
 * Locates the data folder and the sprite files in it. A folder set through useDataDirectory wins;
 * while none is set, each dataDirectory call searches anew. spriteFile puts a name through
 * isSafeName before joining it to a path.
 */
#include "platform/render/AssetPaths.h"

#include "platform/render/DataDirectory.h"

#include <system_error>

namespace mh {
namespace {

std::filesystem::path& chosenDataDirectory() {
    static std::filesystem::path dir;
    return dir;
}

} // namespace

std::filesystem::path AssetPaths::dataDirectory() {
    if (!chosenDataDirectory().empty()) return chosenDataDirectory();
    return findDataDirectory(DataDirectoryPlaces::forThisProcess(std::nullopt)).found;
}

void AssetPaths::useDataDirectory(const std::filesystem::path& dir) {
    chosenDataDirectory() = dir;
}

bool AssetPaths::isSafeName(std::string_view name) {
    // Refusing a leading dot rules out "..", and the characters allowed below include no slash or
    // colon, so the name stays one path component.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> AssetPaths::spriteFile(const std::filesystem::path& dataDir,
                                                            std::string_view name) {
    if (dataDir.empty() || !isSafeName(name)) return std::nullopt;
    std::filesystem::path file = dataDir / "sprites" / (std::string(name) + ".png");
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

} // namespace mh
