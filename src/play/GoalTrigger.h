#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <cstddef>

namespace mh {

/// On the trigger volume of every goal (checkpoint, target, finish, destination): whatever part
/// of a truck enters it, its body or a box riding on it, is one reached event for that truck,
/// told first to the goal's own behaviours, then to the truck's, each in component order. A
/// truck reaches a goal once while the goal is shown; shown again, it can be reached again.
class GoalTrigger : public Behaviour {
    MH_COMPONENT(GoalTrigger)

    /// The truck `part` belongs to: itself or the nearest object above it that carries a
    /// Truck; nullptr for anything else (a prop, a camera box).
    static GameObject* truckOf(GameObject& part);

    void onEnable() override;
    void onTriggerEnter(GameObject& other) override;

private:
    // The trucks that have reached it; a race brings two to a goal, so four is room to spare.
    // A fifth would take the place of the first, which has long driven on.
    std::array<Ref<GameObject>, 4> reachedBy_;
    std::size_t arrivals_ = 0;
};

} // namespace mh
