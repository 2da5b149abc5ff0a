#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildFailScene(Scene& /*scene*/) {}

} // namespace mh
