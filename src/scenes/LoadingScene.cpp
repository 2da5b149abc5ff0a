#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"
#include "state/Loading.h"

namespace mh {

void buildLoadingScene(Scene& scene) { scene.createObject("Loading").addComponent<Loading>(); }

} // namespace mh
