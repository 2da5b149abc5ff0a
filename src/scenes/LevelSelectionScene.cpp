#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildLevelSelectionScene(Scene& /*scene*/) {}

} // namespace mh
