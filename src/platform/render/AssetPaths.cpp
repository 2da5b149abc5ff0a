#include "platform/render/AssetPaths.h"

#include <cstdlib>
#include <system_error>

namespace mh {

std::filesystem::path AssetPaths::dataDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("MUDHAUL_DATA_DIR"); env && *env) return fs::path(env);
    if (fs::is_directory("data", ec)) return fs::absolute("data", ec);
    // build*/src/mudhaul → the source tree's data/.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        for (int up = 0; up < 3 && !dir.empty() && dir != dir.root_path();
             ++up, dir = dir.parent_path())
            if (fs::is_directory(dir / "data", ec)) return dir / "data";
    }
    return {};
}

bool AssetPaths::isSafeName(std::string_view name) {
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
    // A drawn PNG wins over the vector source it may have been made from.
    std::error_code ec;
    for (const char* ext : {".png", ".svg"}) {
        std::filesystem::path file = dataDir / "sprites" / (std::string(name) + ext);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

} // namespace mh
