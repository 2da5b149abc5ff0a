#include "platform/core/Scene.h"
#include "scenes/SceneBuilders.h"
#include "state/GameConfigs.h"
#include "state/SplashimageOnoff.h"

namespace mh {

void buildStartupScene(Scene& scene) {
    scene.createObject("GameConfigs").addComponent<GameConfigs>();
    auto& splash = scene.createObject("Splash");
    auto& alternation = splash.addComponent<SplashimageOnoff>();
    alternation.Spalsh1 = &splash.addChild("Spalsh1");
    alternation.spalash2 = &splash.addChild("spalash2");
}

} // namespace mh
