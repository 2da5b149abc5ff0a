#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"

namespace mh {

// The truck's health ran out: the same level-failed screen as a lost race or time up.
void buildFailScene(Scene& scene) {
    buildLevelFailScene(scene);
}

} // namespace mh
