#pragma once

#include "platform/core/GameObject.h"
#include "platform/input/PressLayer.h"

namespace mh {

/// The main menu's way out: the Quit button, Esc and the pad's B all ask first, on a panel that
/// lies above the whole menu; that panel's own way back (No) closes it. Also opens the settings
/// screen. As the menu's press layer it hears Esc only when nothing above it (the question, the
/// rewards panel, an advert) took it.
class QuitPrompt : public PressLayer {
    MH_COMPONENT(QuitPrompt)

    /// The "Quit the game?" panel with its Yes and No buttons; hidden until asked.
    Ref<GameObject> Prompt;

    void start() override;
    GameObject* pressFace() override { return &gameObject(); }
    void takePresses() override;
    void Quitbtn();
    void Yes();
    void No();
    void Settingsbtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
