/*
 * Asks before quitting: Quitbtn or the back press shows Prompt, Yes asks the engine to quit and No
 * hides the panel again.
 */
#include "menus/QuitPrompt.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/Loading.h"

namespace mh {

void QuitPrompt::start() {
    if (Prompt) Prompt->setActive(false);
}

void QuitPrompt::takePresses() {
    // The activeSelf test comes before takeBack, so while the panel is up, or when none is set,
    // this layer leaves the back press untaken.
    if (Prompt && !Prompt->activeSelf() && takeBack()) Prompt->setActive(true);
}

void QuitPrompt::Quitbtn() {
    if (Prompt) Prompt->setActive(true);
}

void QuitPrompt::Yes() {
    Log::info("Quitting from the main menu.");
    Engine::current().requestQuit();
}

void QuitPrompt::No() {
    if (Prompt) Prompt->setActive(false);
}

void QuitPrompt::Settingsbtn() {
    Loading::open("Settings");
}

const HandlerTable& QuitPrompt::handlers() const {
    static const HandlerTable table{{"Quitbtn", &QuitPrompt::Quitbtn},
                                    {"Yes", &QuitPrompt::Yes},
                                    {"No", &QuitPrompt::No},
                                    {"Settingsbtn", &QuitPrompt::Settingsbtn}};
    return table;
}

} // namespace mh
