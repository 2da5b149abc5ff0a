/*
 * Keeps the demo level playing by watching which scene is active. start() readies the store,
 * engages the autopilot and opens the level; frame() then adds up time either in the level or away
 * from it, and after five seconds away calls start() again.
 */
#include "platform/app/DemoLoop.h"

#include "platform/app/Game.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/vehicle/Autopilot.h"

namespace mh {
namespace {

// Long enough to see the level's end screen.
constexpr float kEndScreenSeconds = 5.0f;
// Long enough to read the level's help before it is pressed away.
constexpr float kReadSeconds = 3.0f;

} // namespace

DemoLoop::DemoLoop(Runtime& runtime) : runtime_(runtime) {
    auto [scene, level] = runtime.game().demoLevel();
    scene_ = std::move(scene);
    level_ = level;
}

void DemoLoop::start() {
    elsewhere_ = 0.0f;
    shown_ = 0.0f;
    pressedOn_ = false;
    runtime_.game().prepareProfile(scene_, level_);
    Autopilot::setEngaged(true);
    runtime_.game().skipStartup();
    // If the load fails and another scene stays active, frame() tries again five seconds later.
    if (runtime_.engine().loadSceneNow(scene_))
        Log::info("Demo: the autopilot plays " + scene_ + " level " + std::to_string(level_));
}

void DemoLoop::frame(float unscaledDelta) {
    if (runtime_.engine().activeSceneName() == scene_) {
        // Only an unbroken stay elsewhere counts.
        elsewhere_ = 0.0f;
        shown_ += unscaledDelta;
        if (!pressedOn_ && shown_ >= kReadSeconds) {
            pressedOn_ = true;
            runtime_.game().pressOn(runtime_.engine());
        }
        return;
    }
    elsewhere_ += unscaledDelta;
    if (elsewhere_ >= kEndScreenSeconds) start();
}

} // namespace mh
