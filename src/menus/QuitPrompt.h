#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// The main menu's way out: the Quit button and Esc both ask first, on a panel that lies above
/// the whole menu; Esc again, or No, closes it. Also opens the settings screen.
class QuitPrompt : public Behaviour {
    MH_COMPONENT(QuitPrompt)

    /// The "Quit the game?" panel with its Yes and No buttons; hidden until asked.
    Ref<GameObject> Prompt;

    void start() override;
    void update() override;
    void Quitbtn();
    void Yes();
    void No();
    void Settingsbtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
