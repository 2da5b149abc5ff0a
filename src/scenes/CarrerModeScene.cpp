#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildCarrerModeScene(Scene& /*scene*/) {}

} // namespace mh
