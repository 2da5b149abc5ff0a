/*
 * Builds the prop sets as a JSON array for plans to store under their "propSets" key, with one
 * tree density left to the caller.
 */
#include "WideTrackProps.h"

namespace mapgen {

// Sets with a collider, the trees and rocks, keep 16 m off the track's edge, which is 22 m from
// its middle. Bushes and grass have none and start 9 m and 8 m from the middle. The argument sets
// only the density of trees on grass: the 2 on dirt is fixed, so passing 0 still leaves trees
// there.
nlohmann::json wideTrackProps(float trees) {
    using nlohmann::json;
    // keepOff counts from the track's edge, 6 m from its middle.
    return json::array({{{"name", "trees"},
                         {"meshes", {"tree_pine", "tree_round"}},
                         {"density", {{"grass", trees}, {"dirt", 2}}},
                         {"minScale", 0.8},
                         {"maxScale", 1.5},
                         {"collider", "capsule"},
                         {"keepOff", 16}},
                        {{"name", "bushes"},
                         {"meshes", {"bush"}},
                         {"density", {{"grass", 30}, {"dirt", 8}, {"mud", 4}}},
                         {"collider", "none"},
                         {"keepOff", 3}},
                        {{"name", "rocks"},
                         {"meshes", {"rock"}},
                         {"density", {{"rock", 30}, {"grass", 2}}},
                         {"minScale", 0.6},
                         {"maxScale", 2.0},
                         {"collider", "hull"},
                         {"keepOff", 16}},
                        {{"name", "grass"},
                         {"meshes", {"grass_tuft"}},
                         {"density", {{"grass", 110}}},
                         {"collider", "none"},
                         {"keepOff", 2}}});
}

} // namespace mapgen
