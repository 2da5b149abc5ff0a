/*
 * Pauses and resumes a level from the pause input, a loss of focus or the menu's buttons. The time
 * scale itself is the paused state: zero means paused, and no separate flag is kept. Pausing also
 * holds the player controls under the Pause reason, and the two resume paths release them.
 */
#include "play/pausemenu.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "play/PlayHelpers.h"
#include "state/GameConfigs.h"

namespace mh {
namespace {

void showAd() {
    // The shared GameConfigs may be absent, in which case the menu works without an advert.
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("pause");
}

} // namespace

void pausemenu::start() {
    play::setShown(ResumeMenuParent, false);
}

void pausemenu::update() {
    if (!InputBindings::current().pause.pressed()) return;
    // An exact comparison is enough because pausing sets the scale to exactly zero.
    if (Time::timeScale() == 0.0f) {
        Time::setTimeScale(1.0f);
        PlayerControlGate::release(*this, PlayerControlGate::Reason::Pause);
        play::setShown(ResumeMenuParent, false);
        play::setShown(Pausemenu, true);
    } else {
        pauseQuietly();
    }
}

void pausemenu::onApplicationPause(bool paused) {
    // Coming back leaves the menu open: the player resumes when ready.
    if (paused && Time::timeScale() != 0.0f) pauseQuietly();
}

// Shared by the pause input and the focus loss. The caller checks first that the level is not
// already paused.
void pausemenu::pauseQuietly() {
    Time::setTimeScale(0.0f);
    PlayerControlGate::hold(*this, PlayerControlGate::Reason::Pause);
    play::setShown(Pausemenu, false);
    play::setShown(ResumeMenuParent, true);
}

void pausemenu::OnButtonClick(const std::string& ButtonName) {
    Engine& engine = Engine::current();
    if (ButtonName == "Pause") {
        showAd();
        // The button's pause differs from pauseQuietly in asking for an advert and hiding the
        // touch controls, which "Resume" shows again.
        Time::setTimeScale(0.0f);
        PlayerControlGate::hold(*this, PlayerControlGate::Reason::Pause);
        play::setShown(Pausemenu, false);
        play::setShown(ResumeMenuParent, true);
        play::setShown(Mobilecontrols, false);
    } else if (ButtonName == "Resume") {
        Time::setTimeScale(1.0f);
        PlayerControlGate::release(*this, PlayerControlGate::Reason::Pause);
        play::setShown(ResumeMenuParent, false);
        play::setShown(Pausemenu, true);
        play::setShown(Mobilecontrols, true);
    } else if (ButtonName == "Retry") {
        showAd();
        // The menu leaves the scale at zero and start() does not reset it, so it is put back
        // before the scene changes.
        Time::setTimeScale(1.0f);
        // The load waits for the end of the frame; asked for last, it also holds when a caller
        // outside the frame has it applied at once.
        play::setShown(ResumeMenuParent, false);
        play::setShown(Mobilecontrols, true);
        engine.loadScene(engine.activeSceneName());
        Log::info("play btn Clicked");
    } else if (ButtonName == "Home") {
        showAd();
        Time::setTimeScale(1.0f);
        play::setShown(ResumeMenuParent, false);
        play::setShown(Mobilecontrols, true);
        // Asked for last, for the same reason as in "Retry".
        engine.loadScene("Menu");
    }
}

const HandlerTable& pausemenu::handlers() const {
    // The handler takes the button's name as its argument, so one entry serves all four buttons; a
    // name matching no branch does nothing.
    static const HandlerTable table{{"OnButtonClick", &pausemenu::OnButtonClick}};
    return table;
}

} // namespace mh
