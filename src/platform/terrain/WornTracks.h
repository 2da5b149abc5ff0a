#pragma once

#include "platform/terrain/MapSettings.h"

#include <vector>

namespace mh {

/// How much the map's routes wore the ground, on a grid of cells over the map's rectangle: 1
/// along a route and to a little past its edge, fading to 0 over its shoulder. Every level on
/// a map wore its own route in, so this is where a picture of the map shows all their tracks.
class WornTracks {
public:
    /// `width` x `height` cells over the map's rectangle; row 0 along its first z.
    WornTracks(const MapSettings& settings, int width, int height);

    /// The wear of cell (x, y), 0..1; 0 outside the grid.
    float at(int x, int y) const;
    bool any() const { return any_; }

private:
    void stamp(glm::vec2 a, glm::vec2 b);

    int width_, height_;
    glm::vec2 origin_, cell_;
    float reach_; // metres from a route's middle to unworn ground
    std::vector<float> distance_;
    bool any_ = false;
};

} // namespace mh
