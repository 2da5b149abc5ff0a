/*
 * Shows one effect object when something tagged "Vehicle" enters the trigger.
 */
#include "play/CheckPointParticles.h"

#include "play/PlayHelpers.h"

namespace mh {

void CheckPointParticles::onTriggerEnter(GameObject& other) {
    if (other.compareTag("Vehicle")) play::setShown(particle1, true);
}

} // namespace mh
