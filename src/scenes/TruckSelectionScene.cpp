#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

void buildTruckSelectionScene(Scene& /*scene*/) {}

} // namespace mh
