/*
 * Finds the Vehicle object on start. When a body with that tag enters, both effects show and the
 * object found on start is frozen, whichever one entered.
 */
#include "play/ParticleEffectActive.h"

#include "platform/core/Engine.h"
#include "play/PlayHelpers.h"

namespace mh {

void ParticleEffectActive::start() {
    Player = Engine::current().findWithTag("Vehicle");
}

void ParticleEffectActive::onTriggerEnter(GameObject& other) {
    if (!other.compareTag("Vehicle")) return;
    play::setShown(particle1, true);
    play::setShown(particle2, true);
    play::setFrozen(Player.get(), true);
}

} // namespace mh
