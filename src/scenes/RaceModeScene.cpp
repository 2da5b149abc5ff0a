#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildRaceModeScene(Scene& /*scene*/) {}

} // namespace mh
