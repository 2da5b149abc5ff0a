#pragma once

#include "platform/core/Ref.h"
#include "platform/input/PressLayer.h"
#include "platform/ui/Button.h"

namespace mh {

/// A panel that has the player's whole attention while it is shown (a question, a window, a
/// notice): a modal layer, so no key or pad button reaches anything beneath it. Esc and the back
/// binding press `backButton`, the panel's way out, if it has one.
class ModalPanel final : public PressLayer {
    MH_COMPONENT(ModalPanel)

    Ref<Button> backButton;

    GameObject* pressFace() override { return &gameObject(); }
    void takePresses() override;
    bool modal() const override { return true; }
};

} // namespace mh
