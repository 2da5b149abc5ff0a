#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace mh {
class TerrainMap;
} // namespace mh

// Level content read at run time from data/levels/*.json. Reading never fails the scene: a
// missing or broken file logs one error and yields nothing, a bad entry logs one and is skipped.
namespace mh::gameplay {

/// The parsed file data/levels/<name>, or null. `name` may go down into folders
/// ("career/01.json"), never up or out of data/levels.
nlohmann::json loadLevelFile(const std::string& name);

/// A list of levels, each either written in place or named by its file (as loadLevelFile takes
/// it), with every named one read in: an entry that cannot be read is null.
nlohmann::json loadLevelList(const nlohmann::json& list);

/// A start point: where and which way (degrees about y, 0 facing +z).
struct Pose {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
};

/// Readers of one value of a parsed file; `where` names it in the log line of a bad value.
class DataReader {
public:
    /// With a ground, the y of every point and pose counts from the ground beneath it, so a
    /// level written flat sits on the hills of its map.
    explicit DataReader(std::string file, const TerrainMap* ground = nullptr)
        : file_(std::move(file)), ground_(ground) {}

    /// data[key], or null when absent.
    const nlohmann::json& field(const nlohmann::json& data, const char* key) const;
    /// list[i], or null past its end.
    const nlohmann::json& item(const nlohmann::json& list, std::size_t i) const;
    /// data[key] as an array (empty when absent or not an array).
    const nlohmann::json& list(const nlohmann::json& data, const char* key) const;
    std::vector<glm::vec3> points(const nlohmann::json& data, const char* key,
                                  const std::string& where) const;
    std::optional<glm::vec3> point(const nlohmann::json& data, const char* key,
                                   const std::string& where) const;
    Pose pose(const nlohmann::json& data, const Pose& fallback, const std::string& where) const;
    /// A size or other vector that is not a place: never raised onto the ground.
    std::optional<glm::vec3> extent(const nlohmann::json& data, const char* key,
                                    const std::string& where) const;
    /// `local` raised by the ground height at its x, z (unchanged without a ground).
    glm::vec3 onGround(glm::vec3 local) const;
    std::string text(const nlohmann::json& data, const char* key, std::string fallback) const;
    int integer(const nlohmann::json& data, const char* key, int fallback) const;

private:
    std::optional<glm::vec3> vec3(const nlohmann::json& value, const std::string& where) const;
    std::string file_;
    const TerrainMap* ground_;
};

} // namespace mh::gameplay
