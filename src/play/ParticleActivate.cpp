/*
 * Publishes itself so other behaviours can reach the effect templates, and has BurstPool prepare
 * both.
 */
#include "play/ParticleActivate.h"

#include "play/BurstPool.h"

namespace mh {

Ref<ParticleActivate> ParticleActivate::instance;

void ParticleActivate::start() {
    instance = this;
    BurstPool::prepare(Particles, 2);
    BurstPool::prepare(Finishparticle1, 1);
}

} // namespace mh
