#include "play/ParticleDestroy.h"

#include "platform/core/Engine.h"

namespace mh {

void ParticleDestroy::start() {
    Engine::current().destroy(gameObject(), 2.2f);
}

} // namespace mh
