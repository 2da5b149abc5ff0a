#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace mh {

/// The level timer: counts the career level's limit down in the GUI pass, shows it as mm:ss,
/// and when time is up freezes the truck and shows the time-up panel with its three ways on.
class TimeManager : public Behaviour {
    MH_COMPONENT(TimeManager)

    // Process-wide; each new timer overwrites them on start.
    static Ref<TimeManager> instance;
    static float guiTime;
    static float restSeconds;
    static int roundedRestSeconds;
    static std::string text;

    Ref<Text> TimerText;
    Ref<GameObject> levelfail;
    Ref<GameObject> Mobilecontrols;
    /// The truck, looked up by its tag "Vehicle" 1.5 s after start.
    Ref<GameObject> Player;
    bool istimezero = false;
    int displaySeconds = 0;
    int displayMinutes = 0;

    /// The limit in seconds for a career level (120 for any level without one).
    static float limitFor(int level);

    void start() override;
    void onGUI() override;

    static void ResetTimer();
    void CalltoPlayer();
    void IncreaseTime();
    std::string GetTime() const { return text; }
    float GetTimeFloat() const { return guiTime; }
    void Calltofail();
    void ContinueBtn();
    void Skipbtn();
    void Nobtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
