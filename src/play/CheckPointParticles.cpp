/*
 * Shows particle1 for a truck tagged "Vehicle"; a truck with another tag changes nothing.
 */
#include "play/CheckPointParticles.h"

#include "play/PlayHelpers.h"

namespace mh {

void CheckPointParticles::onGoalReached(GameObject& truck, GameObject& /*goal*/) {
    if (truck.compareTag("Vehicle")) play::setShown(particle1, true);
}

} // namespace mh
