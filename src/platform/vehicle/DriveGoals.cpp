#include "platform/vehicle/DriveGoals.h"

#include "platform/core/Engine.h"

namespace mh {
namespace {

constexpr int kLookupSteps = 30;

} // namespace

GameObject* DriveGoals::goal() const {
    GameObject* g = goal_.get();
    return g && g->activeInHierarchy() ? g : nullptr;
}

GameObject* DriveGoals::findGoal() const {
    Engine& engine = Engine::current();
    for (const std::string& tag : goalTags)
        if (GameObject* g = engine.findWithTag(tag)) return g;
    return nullptr;
}

void DriveGoals::pickRoute() {
    if (!route && nearestPathAsRoute) route = nearestShownPath(transform().position());
}

void DriveGoals::fixedUpdate() {
    // The first step sees the truck where the level's setup put it, not where it was built.
    if (!placed_) {
        placed_ = true;
        restart_ = transform().position();
        pickRoute();
    }
    if (!lookedUp_ || (hadGoal_ && !goal()) || ++stepsSinceLookup_ >= kLookupSteps) {
        goal_ = findGoal();
        stepsSinceLookup_ = 0;
        lookedUp_ = true;
    }
    GameObject* now = goal();
    if (lastGoal_.get() != now) {
        // The goal driven at went (passed and hidden or destroyed): start again from there.
        if (hadGoal_ && (!lastGoal_ || !lastGoal_->activeInHierarchy())) restart_ = lastGoalAt_;
        lastGoal_ = now;
        hadGoal_ = now != nullptr;
    }
    if (now) lastGoalAt_ = now->transform().position();
}

} // namespace mh
