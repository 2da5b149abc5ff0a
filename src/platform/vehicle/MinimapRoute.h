#pragma once

#include <cstddef>
#include <vector>

namespace mh {

class GameObject;
class Minimap;

/// The way the minimap shows for the level being played: the goals still to drive, in order,
/// the next first. They come from the shown Minimap's marked goals, the level's own in its own
/// order (those not yet revealed too); the next is the first of them shown, those before it are
/// passed. A scene that marks none shows the goal the truck's DriveGoals drive for, when it is
/// the only one open: where several stand open at once (free roam's checkpoints) any of them
/// may be next, and there is no route.
class MinimapRoute {
public:
    /// `room` goals held without growing, so a route read again every frame allocates nothing.
    explicit MinimapRoute(std::size_t room = 64) { goals_.reserve(room); }

    /// Reads the route again for `truck`; `minimap` may be null. `goalsOpen`: how many goals
    /// the scene shows at once besides its marked ones.
    void update(const Minimap* minimap, const GameObject& truck, std::size_t goalsOpen);
    /// The goals ahead in the order they are driven, the next first; empty: nothing to drive for.
    const std::vector<const GameObject*>& goals() const { return goals_; }
    /// Whether `go` is one of the goals ahead.
    bool holds(const GameObject* go) const;

private:
    std::vector<const GameObject*> goals_;
};

} // namespace mh
