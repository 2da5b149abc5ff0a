/*
 * Runs a countdown from the GUI callback. The seconds left live in the shared guiTime: start fills
 * it from the level's limit, every GUI pass takes time off and rewrites the label, and reaching
 * zero leads to Calltofail. From there the panel's handlers either refill the clock and hand
 * control back, or leave for another scene.
 */
#include "play/TimeManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Gui.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "play/PlayHelpers.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mh {
namespace {

constexpr std::array<float, 15> kLimits{60,  120, 280, 320, 355, 380, 390, 400,
                                        450, 500, 450, 480, 500, 550, 600};
constexpr float kDefaultLimit = 120.0f;

/// The ceiling as a 32-bit int; out-of-range values (a timer pushed up without end) saturate
/// instead of overflowing.
int ceilToInt(float v) {
    // The comparison is done in double because it holds both int limits exactly, which float does
    // not; casting an out-of-range value to int would be undefined.
    double c = std::ceil(double(v));
    if (c >= double(INT_MAX)) return INT_MAX;
    if (c <= double(INT_MIN)) return INT_MIN;
    return int(c);
}

} // namespace

Ref<TimeManager> TimeManager::instance;
float TimeManager::guiTime = 0.0f;
float TimeManager::restSeconds = 0.0f;
int TimeManager::roundedRestSeconds = 0;
std::string TimeManager::text;

float TimeManager::limitFor(int level) {
    // Level 1 reads element 0 (60 s) and level 15 element 14 (600 s); levels 0 and 16 fall outside
    // the table and get 120 s.
    return level >= 1 && level <= int(kLimits.size()) ? kLimits[std::size_t(level - 1)]
                                                      : kDefaultLimit;
}

void TimeManager::start() {
    instance = this;
    ResetTimer();
    // Invoked by name, so the string must match an entry in handlers().
    invoke("CalltoPlayer", 1.5f);
}

void TimeManager::ResetTimer() {
    guiTime = limitFor(Prefs::getInt(prefkeys::CarrerModeCurrentLevel));
}

void TimeManager::CalltoPlayer() {
    Player = Engine::current().findWithTag("Vehicle");
}

void TimeManager::onGUI() {
    // Two GUI passes a frame, each half the frame time: the countdown keeps real time.
    guiTime = guiTime - 0.5f * Time::deltaTime();
    // The time left is negated, so the ceiling drops the fraction: 75.4 s left gives -75.4, then
    // -75. Division and remainder keep the sign, giving -1 and -15, and abs turns them into
    // "01:15".
    restSeconds = 0.0f - guiTime;
    roundedRestSeconds = ceilToInt(restSeconds);
    displaySeconds = std::abs(roundedRestSeconds % 60);
    displayMinutes = std::abs(roundedRestSeconds / 60);
    Gui::color = colors::white;
    Gui::labelFontSize = 18;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", displayMinutes, displaySeconds);
    text = buffer;
    if (TimerText) TimerText->text = text;
    if (guiTime <= 0) {
        guiTime = 0;
        restSeconds = 0;
    }
    // The clock is held at zero, so this block runs again in each later pass until guiTime is
    // raised.
    if (guiTime <= 0) {
        Prefs::setString(prefkeys::FailedReason, "TIME UP..!!");
        istimezero = true;
        Calltofail();
    }
}

void TimeManager::IncreaseTime() {
    guiTime += 10.0f;
}

void TimeManager::Calltofail() {
    // Also reachable by name; without the flag set by onGUI such a call does nothing.
    if (!istimezero) return;
    Log::info("Fail..");
    play::setFrozen(Player.get(), true);
    PlayerControlGate::hold(*this, PlayerControlGate::Reason::TimeUp);
    play::setShown(levelfail, true);
    play::setShown(Mobilecontrols, false);
    istimezero = false;
}

void TimeManager::ContinueBtn() {
    play::setShown(Mobilecontrols, true);
    // The refill is what keeps the panel away: with guiTime still at zero the next GUI pass would
    // fail the level again.
    guiTime = 60.0f;
    PlayerControlGate::release(*this, PlayerControlGate::Reason::TimeUp);
    play::setFrozen(Player.get(), false);
    play::setShown(levelfail, false);
}

void TimeManager::Skipbtn() {
    play::setShown(levelfail, false);
    play::setFrozen(Player.get(), false);
    // The destination is stored before the "Loading" scene is asked for.
    Loading::levelName = "Win";
    Engine::current().loadScene("Loading");
}

void TimeManager::Nobtn() {
    play::setFrozen(Player.get(), false);
    Loading::levelName = "LevelFail";
    Engine::current().loadScene("Loading");
}

const HandlerTable& TimeManager::handlers() const {
    static const HandlerTable table{
        {"CalltoPlayer", &TimeManager::CalltoPlayer}, {"IncreaseTime", &TimeManager::IncreaseTime},
        {"Calltofail", &TimeManager::Calltofail},     {"ContinueBtn", &TimeManager::ContinueBtn},
        {"Skipbtn", &TimeManager::Skipbtn},           {"Nobtn", &TimeManager::Nobtn},
    };
    return table;
}

} // namespace mh
