#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/PursuitDriver.h"
#include "platform/vehicle/WaypointPath.h"

namespace mh {

/// The computer's driver of the Truck on its object: while enabled it follows a waypoint path
/// to its last point, braking for the corners ahead and backing out when stuck, and stops
/// there; switched off it lets go of the controls and the truck rolls to a stop.
class TrafficCar : public Behaviour {
    MH_COMPONENT(TrafficCar)

    /// Empty: the nearest shown path, looked up when the car first drives.
    Ref<WaypointPath> path;
    PursuitSettings settings;
    /// The waypoint driven at; -1: the nearest one, picked when the car first drives.
    int waypoint = -1;

    /// Whether the last waypoint has been reached.
    bool finished() const;

    void fixedUpdate() override;
    void onDisable() override;

private:
    PursuitDriver driver_;
};

} // namespace mh
