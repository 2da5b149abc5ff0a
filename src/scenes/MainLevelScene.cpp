#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildMainLevelScene(Scene& /*scene*/) {}

} // namespace mh
