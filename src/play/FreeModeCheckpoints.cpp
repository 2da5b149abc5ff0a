/*
 * Answers a reached goal tagged "Checkpoint" with a burst 2.5 units above it, a sound and hiding
 * it; no count is kept and no scene is loaded.
 */
#include "play/FreeModeCheckpoints.h"

#include "platform/core/GameObject.h"
#include "play/ParticleActivate.h"
#include "play/PlayHelpers.h"

namespace mh {

void FreeModeCheckpoints::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    if (!other.compareTag("Checkpoint")) return;
    if (ParticleActivate* fx = ParticleActivate::instance.get())
        play::spawn(fx->Particles, other.transform().position() + glm::vec3(0, 2.5f, 0),
                    other.transform().rotation());
    if (Coinsound) Coinsound->play();
    other.setActive(false);
}

} // namespace mh
