#pragma once

namespace mh {

class GameObject;

/// A behaviour on a goal or on a truck that answers when that truck reaches that goal. The
/// goal's GoalTrigger raises the event once, whichever part of the truck drove in first, so
/// everything a goal does (freezing, winning, paying, effects, sound) follows from one moment.
class GoalReachedListener {
public:
    virtual void onGoalReached(GameObject& truck, GameObject& goal) = 0;

protected:
    ~GoalReachedListener() = default;
};

} // namespace mh
