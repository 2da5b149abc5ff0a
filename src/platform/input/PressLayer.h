#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

class GameObject;

/// Something on screen that answers key and gamepad presses: an advert, a prompt, a panel, a
/// screen. Each frame the presses go to the layers that are up, topmost first in the order they
/// are drawn, and a press one of them takes is gone for every one after it (Input). A modal layer
/// takes every press that reaches it, so nothing drawn beneath it hears a key or a pad button
/// while it is up; the gamepad's focus stays among its buttons. The pointer needs no such turn:
/// a click goes to what is drawn on top where it lands.
class PressLayer : public Behaviour {
public:
    /// The UI object the layer is drawn as; the layer is up while that is shown and laid out.
    /// nullptr: not up now.
    virtual GameObject* pressFace() = 0;
    /// Takes (Input::takeKeyDown, Binding::take) the presses it answers and acts on them.
    virtual void takePresses() = 0;
    virtual bool modal() const { return false; }

    /// Takes Esc or the back binding (Backspace, the pad's B): close, say no, go back.
    static bool takeBack();
    /// Takes the confirm binding (Return, the pad's A).
    static bool takeConfirm();
};

} // namespace mh
