/*
 * Turns level files into values the scene builders can use without checking them again. A file is
 * loaded and parsed once, then DataReader picks single values out of it, replacing what is absent
 * or malformed by null, an empty list, an empty optional or the caller's fallback. Positions pass
 * through onGround exactly once on their way out, while extents skip it.
 */
#include "scenes/GameplayData.h"

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/terrain/TerrainMap.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace mh::gameplay {

using nlohmann::json;

namespace {

/// Plain names joined by "/": nothing that climbs out of the folder or starts from the root.
bool isSafeRelativePath(const std::string& name) {
    // Checks the name part by part: "career/01.json" tests "career", then "01.json". For the last
    // part the length runs past the end, which substr cuts to what is left.
    std::size_t from = 0;
    while (true) {
        const std::size_t to = name.find('/', from);
        if (!AssetPaths::isSafeName(std::string_view(name).substr(from, to - from))) return false;
        if (to == std::string::npos) return true;
        from = to + 1;
    }
}

} // namespace

json loadLevelFile(const std::string& name) {
    std::filesystem::path dir = AssetPaths::dataDirectory();
    if (!isSafeRelativePath(name)) {
        Log::error("Level data \"" + name +
                   "\" is not a plain file name under levels/; it is left out.");
        return nullptr;
    }
    std::filesystem::path file = dir / "levels" / name;
    std::ifstream in(file);
    // An empty data directory is refused even if the stream opened, since the path would then be
    // relative to the working directory.
    if (dir.empty() || !in) {
        Log::error("Level data " + file.string() +
                   " cannot be read; the scene is built without its level content.");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off parse exceptions; a syntax error comes back as a discarded value, tested
    // next.
    json data = json::parse(text.str(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Log::error("Level data " + file.string() +
                   " is not a JSON object; the scene is built without its level content.");
        return nullptr;
    }
    return data;
}

// Adds one result per entry, null for a failed file, so indices match the written list. Anything
// that is not an array gives an empty list.
json loadLevelList(const json& list) {
    json levels = json::array();
    if (!list.is_array()) return levels;
    for (const json& entry : list)
        levels.push_back(entry.is_string() ? loadLevelFile(entry.get<std::string>()) : entry);
    return levels;
}

// The result refers into data or to a shared static null, so data must outlive it; a temporary
// must not be passed.
const json& DataReader::field(const json& data, const char* key) const {
    static const json none;
    if (!data.is_object()) return none;
    auto it = data.find(key);
    return it != data.end() ? *it : none;
}

const json& DataReader::item(const json& list, std::size_t i) const {
    static const json none;
    return list.is_array() && i < list.size() ? list[i] : none;
}

const json& DataReader::list(const json& data, const char* key) const {
    static const json empty = json::array();
    if (!data.is_object()) return empty;
    auto it = data.find(key);
    return it != data.end() && it->is_array() ? *it : empty;
}

namespace {

// Coordinates beyond this are typing errors, not places in a level.
constexpr double kFarthest = 100000.0;

// The range is tested on the double, before narrowing to float. Exactly 100000 passes, on either
// side of zero; 100000.5 does not.
std::optional<float> coordinate(const json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::abs(d) > kFarthest) return std::nullopt;
    return float(d);
}

} // namespace

// All or nothing: one bad coordinate rejects the whole vector.
std::optional<glm::vec3> DataReader::vec3(const json& value, const std::string& where) const {
    if (value.is_array() && value.size() == 3) {
        auto x = coordinate(value[0]), y = coordinate(value[1]), z = coordinate(value[2]);
        if (x && y && z) return glm::vec3(*x, *y, *z);
    }
    Log::error(file_ + ": " + where + " is not a point [x, y, z] within " +
               std::to_string(int(kFarthest)) + " m; it is left out.");
    return std::nullopt;
}

// Bad entries are dropped, so the result can be shorter than the list, but the log keeps the
// written index, as in "levels[2].checkpoints[1]".
std::vector<glm::vec3> DataReader::points(const json& data, const char* key,
                                          const std::string& where) const {
    std::vector<glm::vec3> out;
    const json& items = list(data, key);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto p = vec3(items[i], where + "." + key + "[" + std::to_string(i) + "]"))
            out.push_back(onGround(*p));
    return out;
}

std::optional<glm::vec3> DataReader::point(const json& data, const char* key,
                                           const std::string& where) const {
    if (auto p = extent(data, key, where)) return onGround(*p);
    return std::nullopt;
}

// An absent key is silent, as the value is optional; only a present but malformed one is logged.
// The contains test must come first, because indexing a const json with a missing key is
// undefined.
std::optional<glm::vec3> DataReader::extent(const json& data, const char* key,
                                            const std::string& where) const {
    if (!data.is_object() || !data.contains(key)) return std::nullopt;
    return vec3(data[key], where + "." + key);
}

// The written y is a height above the ground: y = 2 where the ground is 15 high gives 17.
glm::vec3 DataReader::onGround(glm::vec3 local) const {
    if (ground_) local.y += ground_->height(local.x, local.z);
    return local;
}

// Position and yaw fall back separately. The fallback position is raised here and point() raises
// its own result, so callers pass a fallback that is not yet raised.
Pose DataReader::pose(const json& data, const Pose& fallback, const std::string& where) const {
    Pose out = fallback;
    out.position = onGround(out.position);
    if (auto p = point(data, "position", where)) out.position = *p;
    if (data.is_object() && data.contains("yaw")) {
        if (auto yaw = coordinate(data["yaw"]))
            out.yaw = *yaw;
        else
            Log::error(file_ + ": " + where + ".yaw is not a number; it is left out.");
    }
    return out;
}

std::string DataReader::text(const json& data, const char* key, std::string fallback) const {
    if (data.is_object() && data.contains(key) && data[key].is_string())
        return data[key].get<std::string>();
    return fallback;
}

// A number written as 3.0 is not an integer to the parser and gives the fallback, as does
// 3000000000, which does not fit an int. Neither is logged.
int DataReader::integer(const json& data, const char* key, int fallback) const {
    if (data.is_object() && data.contains(key) && data[key].is_number_integer()) {
        auto v = data[key].get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) return int(v);
    }
    return fallback;
}

} // namespace mh::gameplay
