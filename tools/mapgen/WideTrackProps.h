#pragma once

#include <nlohmann/json.hpp>

namespace mapgen {

/// The trees, bushes, rocks and grass of a map whose trucks swing wide out of each goal: what
/// a truck can hit stands well back from the tracks, what it drives through comes close.
/// `trees` is the trees a hectare on grass.
nlohmann::json wideTrackProps(float trees);

} // namespace mapgen
