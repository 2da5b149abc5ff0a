#pragma once

#include "platform/core/Behaviour.h"
#include "platform/vehicle/PursuitDriver.h"

#include <vector>

namespace mh {

/// A test and demo driver for the player's truck: while engaged it drives the Truck on its
/// object to the goal its DriveGoals name, along their route where there is one, in place of
/// the PlayerController. Help panels do not stop it; a countdown, a pause or time up do.
class Autopilot : public Behaviour {
    MH_COMPONENT(Autopilot)

    PursuitSettings settings;

    /// Whether autopilots drive: process-wide, so it holds across scene loads (the demo).
    static bool engaged();
    static void setEngaged(bool engaged);

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    /// The line to drive this step: the route's points toward the goal, then the goal.
    void planLine();

    PursuitDriver driver_;
    std::vector<glm::vec3> line_;
    bool drove_ = false;
};

} // namespace mh
