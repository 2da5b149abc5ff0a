#include "state/Loading.h"

#include "platform/core/Engine.h"

namespace mh {

std::string Loading::levelName = "Loading";

void Loading::update() {
    // A new wait starts on every ready tick; the first to end loads, and the scene change
    // ends the others.
    if (Engine::current().registry().progress(levelName) == 1.0f) startCoroutine(loadAfterWait());
}

Task Loading::loadAfterWait() {
    co_await WaitForSeconds{2.0f};
    Engine::current().loadScene(levelName);
}

void Loading::open(const std::string& target) {
    levelName = target;
    Engine::current().loadScene("Loading");
}

} // namespace mh
