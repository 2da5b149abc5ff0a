#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildMenuScene(Scene& /*scene*/) {}

} // namespace mh
