#include "platform/app/DemoLoop.h"

#include "platform/app/Game.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/vehicle/Autopilot.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace mh {
namespace {

// Long enough to see a level's end screen.
constexpr float kEndScreenSeconds = 5.0f;
// Long enough to read the level's help before it is pressed away.
constexpr float kReadSeconds = 3.0f;

/// Takes the player's presses out of the window's queue; true when there was one. A key held
/// down since before (its repeats) is no press, nor is moving the mouse or a stick.
bool takePress() {
    SDL_PumpEvents();
    std::array<SDL_Event, 16> keys{};
    const int n =
        SDL_PeepEvents(keys.data(), int(keys.size()), SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    bool pressed = std::any_of(keys.begin(), keys.begin() + std::max(n, 0),
                               [](const SDL_Event& e) { return e.key.repeat == 0; });
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, SDL_CONTROLLERBUTTONDOWN})
        pressed = pressed || SDL_HasEvent(type) == SDL_TRUE;
    if (!pressed) return false;
    for (Uint32 type : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, SDL_CONTROLLERBUTTONDOWN})
        SDL_FlushEvent(type);
    return true;
}

} // namespace

/// Stands in the runtime's beforeFrame ahead of the window's own input feed.
struct DemoLoop::PressWatch {
    DemoLoop* loop;
    std::function<void(float)> feed;

    void operator()(float unscaledDelta) const {
        if (loop->playing_ && takePress()) loop->leave();
        if (feed) feed(unscaledDelta);
    }
};

DemoLoop::DemoLoop(Runtime& runtime) : DemoLoop(runtime, runtime.game().demoPlaylist()) {}

DemoLoop::DemoLoop(Runtime& runtime, DemoPlaylist playlist)
    : runtime_(runtime), playlist_(std::move(playlist)) {}

DemoLoop::~DemoLoop() {
    // The runtime may outlive the loop: it gets its own feed back, unless it has let it go.
    if (auto* watch = runtime_.beforeFrame.target<PressWatch>(); watch && watch->loop == this) {
        std::function<void(float)> feed = std::move(watch->feed);
        runtime_.beforeFrame = std::move(feed);
    }
}

void DemoLoop::start() {
    if (playlist_.entries.empty()) {
        Log::error("--demo: the game has nothing to play; the run goes on without a demo.");
        return;
    }
    playing_ = true;
    runtime_.beforeFrame = PressWatch{this, std::move(runtime_.beforeFrame)};
    runtime_.game().skipStartup();
    play(0);
}

void DemoLoop::play(std::size_t index) {
    index_ = index;
    shown_ = 0.0f;
    elsewhere_ = 0.0f;
    pressedOn_ = false;
    const DemoEntry& entry = playlist_.entries[index];
    runtime_.game().prepareProfile(entry.scene, entry.level);
    Autopilot::setEngaged(true);
    // A pause left behind (the window lost its focus) would hold the next turn still.
    Time::setTimeScale(1.0f);
    if (runtime_.engine().loadSceneNow(entry.scene))
        Log::info("Demo: the autopilot plays " + entry.scene + " level " +
                  std::to_string(entry.level));
}

void DemoLoop::frame(float unscaledDelta) {
    if (!playing_) return;
    const DemoEntry& entry = playlist_.entries[index_];
    const std::size_t next = (index_ + 1) % playlist_.entries.size();
    if (runtime_.engine().activeSceneName() != entry.scene) {
        // The turn has ended and shows its results (or its scene never opened).
        elsewhere_ += unscaledDelta;
        if (elsewhere_ >= kEndScreenSeconds) play(next);
        return;
    }
    elsewhere_ = 0.0f;
    shown_ += unscaledDelta;
    if (!pressedOn_ && shown_ >= kReadSeconds) {
        pressedOn_ = true;
        runtime_.game().pressOn(runtime_.engine());
    }
    if (shown_ >= entry.seconds) play(next);
}

void DemoLoop::leave() {
    playing_ = false;
    Autopilot::setEngaged(false);
    Time::setTimeScale(1.0f);
    Log::info("Demo: a press ends the demo.");
    runtime_.engine().loadSceneNow(playlist_.menu);
}

} // namespace mh
