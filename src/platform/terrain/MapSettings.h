#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace mh {

/// How a scattered prop collides: not at all (grass), or with the shape its mesh declares.
enum class PropCollider { None, Box, Capsule, Hull, Mesh };

/// One kind of prop a map scatters, with how thickly it grows on each material.
struct PropSet {
    std::string name;
    std::vector<std::string> meshes; // names under data/meshes/, one picked per prop
    std::array<float, 4> density{};  // props per hectare on dirt, grass, mud, rock
    float minScale = 0.8f;           // uniform scale picked per prop
    float maxScale = 1.2f;
    PropCollider collider = PropCollider::None;
    float keepOff = 6.0f; // metres kept clear either side of every route
};

/// The descriptor of a map (map.json): where it lies, how high it rises, its light and air.
struct MapSettings {
    std::string name;
    glm::vec2 origin{-3000.0f, -3000.0f}; // world x, z of the first height sample
    glm::vec2 size{6000.0f, 6000.0f};     // metres along x and z
    float baseHeight = 0.0f;              // metres at height value 0
    float heightScale = 0.0f;             // metres from value 0 to value 65535
    std::optional<float> waterLevel;      // world height of the water surface, if any
    std::uint32_t seed = 1;               // for anything scattered over the map

    glm::vec3 toSun{-0.458f, 0.814f, -0.356f}; // unit vector toward the sun
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};
    glm::vec3 skyColor{0.32f, 0.52f, 0.82f};     // straight up
    glm::vec3 horizonColor{0.72f, 0.80f, 0.88f}; // at the horizon; the fog takes it too
    glm::vec3 groundAmbient{0.30f, 0.27f, 0.23f};
    float fogDistance = 700.0f; // metres at which the fog hides about two thirds

    std::vector<PropSet> propSets;
    /// The tracks the levels drive along, as x, z polylines, and their width in metres.
    std::vector<std::vector<glm::vec2>> routes;
    float routeWidth = 10.0f;
};

} // namespace mh
