#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildLevelFailScene(Scene& /*scene*/) {}

} // namespace mh
