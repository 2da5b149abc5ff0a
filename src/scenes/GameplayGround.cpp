/*
 * Puts the ground into a scene by choosing a map name, loading that map or making a flat one, and
 * giving it to a Terrain and a TerrainCollider on the same object. Both work from one map, so what
 * is drawn and what is driven on agree. Props are scattered last, once the map is in place.
 */
#include "scenes/GameplayGround.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/AssetPaths.h"
#include "platform/terrain/MapLoader.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainMap.h"
#include "scenes/GameplayProps.h"

namespace mh::gameplay {

const TerrainMap& ground(Scene& scene, const nlohmann::json& level, const std::string& fallback) {
    std::string name = fallback;
    if (level.is_object() && level.contains("map")) {
        // The name becomes part of a file path, so it is checked before it replaces the fallback.
        if (level["map"].is_string() && AssetPaths::isSafeName(level["map"].get<std::string>()))
            name = level["map"].get<std::string>();
        else
            Log::error("The level's \"map\" is not a plain map name; the scene stands on \"" +
                       fallback + "\".");
    }
    GameObject& g = scene.createObject("Ground");
    auto& terrain = g.addComponent<Terrain>();
    if (const std::filesystem::path data = AssetPaths::dataDirectory(); !data.empty()) {
        terrain.map = MapLoader::load(data / "maps" / name);
    } else {
        // Not a path relative to wherever the program happens to run.
        Log::error("There is no data folder to read map \"" + name +
                   "\" from; the ground is flat.");
        MapSettings flat;
        flat.name = name;
        terrain.map = std::make_shared<TerrainMap>(TerrainMap::flat(std::move(flat)));
    }
    const TerrainMap& map = *terrain.map;
    // The collider's grid starts at the object's origin: put that on the map's first sample.
    g.transform().setPosition({map.settings().origin.x, 0.0f, map.settings().origin.y});
    auto& collider = g.addComponent<TerrainCollider>();
    collider.samplesX = map.samplesX();
    collider.samplesZ = map.samplesZ();
    collider.size = map.settings().size;
    collider.heights = map.sharedHeights();
    // A bare pointer, like the reference returned below: both hold only while terrain.map keeps
    // this map, so do not swap it afterwards.
    collider.surfaceMap = &map;
    scatter(scene, map);
    return map;
}

} // namespace mh::gameplay
