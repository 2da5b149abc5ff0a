/*
 * Brings up an engine on clean process-wide state for each test and advances it in fixed steps;
 * simulate() turns seconds into a frame count for frames().
 */
#include "support/EngineFixture.h"

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiInput.h"

#include <cmath>

namespace mh::test {

EngineFixture::EngineFixture() {
    Log::setEcho(false);
    Time::reset();
    Random::seed(1234);
    // Pointer, keys and GUI state are process-wide: start each test from rest.
    Input::reset();
    UiInput::reset();
    Gui::reset();
    engine = std::make_unique<Engine>(registry);
}

EngineFixture::~EngineFixture() {
    // The engine goes first, so whatever its teardown leaves in the shared state is cleared below.
    engine.reset();
    Time::reset();
    Input::reset();
    UiInput::reset();
}

Scene& EngineFixture::loadScene(const std::string& name, std::function<void(Scene&)> build) {
    registry.add(name, std::move(build));
    engine->loadSceneNow(name);
    return engine->activeScene();
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine->frame(kStep);
}

void EngineFixture::simulate(double seconds) {
    // Rounds up to whole frames: 0.11 s is 6.6 steps and runs 7. The small subtraction absorbs
    // tiny rounding errors.
    int n = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    frames(n);
}

} // namespace mh::test
