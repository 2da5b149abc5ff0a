#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/WaypointPath.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace mh {

class GameObject;

/// Where the truck on this object is meant to go, as the level lays it out: the goal is the
/// first shown object carrying one of `goalTags` (earlier tags first), the route an optional
/// line of points the level gives. It remembers the last goal passed, where a truck that is
/// put back on its wheels starts again. The scene sets the fields; nothing here knows a level.
class DriveGoals : public Behaviour {
    MH_COMPONENT(DriveGoals)

    std::vector<std::string> goalTags;
    /// Empty: no route; the goal is driven at straight.
    Ref<WaypointPath> route;
    /// With no route set, take the shown path nearest the truck (a race track's line).
    bool nearestPathAsRoute = false;

    /// The goal now, or nullptr (none shown). Looked up at each step the last one went, and
    /// twice a second besides: a walk over the scene per tag at every step costs too much.
    GameObject* goal() const;
    /// Where to start again: the last goal passed, else where the truck first stood.
    glm::vec3 restartPoint() const { return restart_; }

    void fixedUpdate() override;

private:
    void pickRoute();
    GameObject* findGoal() const;

    bool placed_ = false;
    glm::vec3 restart_{0.0f};
    Ref<GameObject> goal_;
    int stepsSinceLookup_ = 0;
    bool lookedUp_ = false;
    Ref<GameObject> lastGoal_;
    bool hadGoal_ = false;
    glm::vec3 lastGoalAt_{0.0f};
};

} // namespace mh
