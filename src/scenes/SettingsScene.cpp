#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildSettingsScene(Scene& /*scene*/) {}

} // namespace mh
