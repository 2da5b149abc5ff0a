#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildFreeModeScene(Scene& /*scene*/) {}

} // namespace mh
