#include "play/GoalTrigger.h"

#include "platform/vehicle/Truck.h"
#include "play/GoalReachedListener.h"

#include <algorithm>

namespace mh {
namespace {

/// Tells the listening behaviours of `holder`, looking everything up again before each call:
/// a listener may hide or destroy the goal, the truck or itself.
void tell(const Ref<GameObject>& holder, const Ref<GameObject>& truck,
          const Ref<GameObject>& goal) {
    for (std::size_t i = 0; holder && truck && goal && i < holder->components().size(); ++i) {
        Behaviour* b = holder->components()[i]->asBehaviour();
        if (!b || !b->isActiveAndEnabled() || holder->markedForDestroy()) continue;
        if (auto* listener = dynamic_cast<GoalReachedListener*>(b))
            listener->onGoalReached(*truck, *goal);
    }
}

} // namespace

GameObject* GoalTrigger::truckOf(GameObject& part) {
    for (GameObject* go = &part; go; go = go->parent())
        if (go->getComponent<Truck>()) return go;
    return nullptr;
}

void GoalTrigger::onEnable() {
    reachedBy_.fill({});
    arrivals_ = 0;
}

void GoalTrigger::onTriggerEnter(GameObject& other) {
    GameObject* truck = truckOf(other);
    if (!truck) return;
    if (std::any_of(reachedBy_.begin(), reachedBy_.end(),
                    [&](const Ref<GameObject>& r) { return r.get() == truck; }))
        return;
    reachedBy_[arrivals_++ % reachedBy_.size()] = *truck;
    const Ref<GameObject> goal(gameObject());
    const Ref<GameObject> reached(*truck);
    tell(goal, reached, goal);
    tell(reached, reached, goal);
}

} // namespace mh
