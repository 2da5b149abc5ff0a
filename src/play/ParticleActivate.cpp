#include "play/ParticleActivate.h"

namespace mh {

Ref<ParticleActivate> ParticleActivate::instance;

} // namespace mh
