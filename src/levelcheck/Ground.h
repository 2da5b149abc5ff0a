#pragma once

#include "platform/terrain/TerrainMap.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mh {
class GameObject;
} // namespace mh

namespace mh::levelcheck {

/// What a truck cannot drive through, as its outline on the ground: a circle (a trunk) or a
/// rectangle turned with its object (a rock's hull, a box, a ramp).
struct Solid {
    std::string name;   // for a fault line: "a \"rocks\" prop", "prop 2 of the level"
    glm::vec2 at{0.0f}; // x, z of its object
    glm::vec3 centre{0.0f};
    glm::quat toLocal{1, 0, 0, 0};
    glm::vec2 half{0.0f}; // along its own x and z, in metres
    float radius = -1.0f; // a circle when not negative

    /// Metres from `p` (x, z) to the outline; 0 inside.
    float distance(glm::vec2 p) const;
    /// The outline of the first solid collider on `object`, as the physics builds it.
    static std::optional<Solid> of(const GameObject& object, std::string name);
};

/// The ground of one map as a gameplay scene stands on it: the heights and water of
/// data/maps/NAME/ and the solid props scattered over it (all of them, as the highest graphics
/// setting has them), by the same loader and scatter.
class Ground {
public:
    /// Loads maps/NAME under `dataDir`. What the loader or the scatter logged on the way (a broken
    /// file, a missing mesh) is kept in problems(): the game plays on, on flat ground or without
    /// that prop.
    static std::shared_ptr<const Ground> load(const std::filesystem::path& dataDir,
                                              const std::string& name);

    const std::string& name() const { return name_; }
    const TerrainMap& map() const { return *map_; }
    const std::vector<std::string>& problems() const { return problems_; }
    /// The map could not be used: the game stands on flat ground in its place, which says
    /// nothing of where the level's goals stand.
    bool broken() const { return broken_; }
    const std::vector<Solid>& solids() const { return solids_; }

    /// The steepest rise over run from `p` out to the ground on rings `radius` and half as far.
    float grade(glm::vec2 p, float radius) const;

private:
    std::string name_;
    std::shared_ptr<const TerrainMap> map_;
    std::vector<std::string> problems_;
    bool broken_ = false;
    std::vector<Solid> solids_;
};

/// The solid of `solids` nearest to `p`, if one lies within `reach` of it.
struct NearSolid {
    const Solid* solid = nullptr;
    float distance = 0.0f;
};
std::optional<NearSolid> nearestSolid(const std::vector<Solid>& solids, glm::vec2 p, float reach);

} // namespace mh::levelcheck
