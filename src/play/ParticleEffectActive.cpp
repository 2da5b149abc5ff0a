#include "play/ParticleEffectActive.h"

#include "play/PlayHelpers.h"

namespace mh {

void ParticleEffectActive::onGoalReached(GameObject& truck, GameObject& /*goal*/) {
    if (!truck.compareTag("Vehicle")) return;
    // The truck that reached the finish, and no other: nothing stops short of its goal.
    Player = truck;
    play::setShown(particle1, true);
    play::setShown(particle2, true);
    play::setFrozen(Player.get(), true);
}

} // namespace mh
