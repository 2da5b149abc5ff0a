/*
 * Ages a playing effect and ends it at its duration unless it loops.
 */
#include "platform/fx/ParticleSystem.h"

#include "platform/core/Time.h"

namespace mh {

void ParticleSystem::update() {
    if (!playing_) return;
    age_ += Time::deltaTime();
    if (!loop && age_ >= duration) playing_ = false;
}

} // namespace mh
