#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildThemeSelectionScene(Scene& /*scene*/) {}

} // namespace mh
