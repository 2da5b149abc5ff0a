#pragma once

#include <string>
#include <vector>

namespace mh {

/// One turn of the attract mode: a scene, readied at a level as Game::prepareProfile readies it,
/// which the autopilot plays until it ends by itself or has stood for `seconds`.
struct DemoEntry {
    std::string scene;
    int level = 1;
    float seconds = 60.0f; // the longest the turn lasts: a scene that never ends stops here
};

/// What the attract mode plays, entry after entry and round again, and where a player's press
/// leaves it for.
struct DemoPlaylist {
    std::vector<DemoEntry> entries;
    std::string menu;
};

} // namespace mh
