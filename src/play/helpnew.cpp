/*
 * Leads from the help panel to the moment of driving off. Waking either starts the countdown at
 * once or waits for the panel's Help handler; each countdown step then swaps the shown sign and
 * invokes the next by name. The control gate is held under one reason for the panel and another
 * for the countdown, and the last step releases it and switches the opponent on.
 */
#include "play/helpnew.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "platform/vehicle/TrafficCar.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {
namespace {

// Four waits of this length run from "Three" to the start: 5 seconds in all.
constexpr float kStepSeconds = 1.25f;

} // namespace

void helpnew::awake() {
    play::setShown(mobilecontrols, false);
    // Only the key's presence is tested, not its value, so the panel shows once per store.
    if (Prefs::hasKey(prefkeys::Helpfirsrtime)) {
        play::setShown(help, false);
        calltoThree();
    } else {
        play::setShown(help, true);
        PlayerControlGate::hold(*this, PlayerControlGate::Reason::Help);
        Prefs::setInt(prefkeys::Helpfirsrtime, 2);
    }
}

void helpnew::start() {
    Aicar = Engine::current().findWithTag("AI");
    // Switched off here and on again in CalltoGameStart; a scene without an opponent passes
    // through both calls unharmed.
    setOpponentDriving(false);
}

void helpnew::setOpponentDriving(bool driving) {
    if (!Aicar) return;
    if (auto* ai = Aicar->getComponent<TrafficCar>()) ai->setEnabled(driving);
}

void helpnew::Help() {
    Time::setTimeScale(1.0f);
    play::setShown(help, false);
    PlayerControlGate::release(*this, PlayerControlGate::Reason::Help);
    // Covers the 0.1 s until calltoThree, which takes the same hold itself for the path without a
    // panel.
    PlayerControlGate::hold(*this, PlayerControlGate::Reason::Countdown);
    invoke("calltoThree", 0.1f);
}

void helpnew::calltoThree() {
    PlayerControlGate::hold(*this, PlayerControlGate::Reason::Countdown);
    play::setShown(Three, true);
    invoke("CalltoTwo", kStepSeconds);
}

void helpnew::CalltoTwo() {
    play::setShown(Three, false);
    play::setShown(Two, true);
    invoke("Calltoone", kStepSeconds);
}

void helpnew::Calltoone() {
    play::setShown(Two, false);
    play::setShown(One, true);
    invoke("CalltoGo", kStepSeconds);
}

void helpnew::CalltoGo() {
    play::setShown(One, false);
    play::setShown(Go, true);
    invoke("CalltoGameStart", kStepSeconds);
}

void helpnew::CalltoGameStart() {
    play::setShown(Go, false);
    play::setShown(mobilecontrols, true);
    PlayerControlGate::release(*this, PlayerControlGate::Reason::Countdown);
    setOpponentDriving(true);
}

const HandlerTable& helpnew::handlers() const {
    static const HandlerTable table{
        {"Help", &helpnew::Help},           {"calltoThree", &helpnew::calltoThree},
        {"CalltoTwo", &helpnew::CalltoTwo}, {"Calltoone", &helpnew::Calltoone},
        {"CalltoGo", &helpnew::CalltoGo},   {"CalltoGameStart", &helpnew::CalltoGameStart},
    };
    return table;
}

} // namespace mh
