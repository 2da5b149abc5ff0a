#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildWinScene(Scene& /*scene*/) {}

} // namespace mh
