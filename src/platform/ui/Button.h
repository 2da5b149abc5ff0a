#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/HandlerTable.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace mh {

/// A clickable UI element. Scene data binds it to handlers by name; code adds listeners.
/// The pointer reaches it through UiInput: pressed while held down on it, hovered while under
/// the pointer, clicked when released over the button it was pressed on; the renderer tints the
/// image on the same object by these states.
class Button final : public Behaviour {
    MH_COMPONENT(Button)

    /// A handler of a behaviour called on click, set up in the scene.
    struct Binding {
        Ref<Behaviour> target;
        std::string handler;
        HandlerArg arg;
    };

    bool interactable = true;
    std::vector<Binding> bindings;
    /// Raised after the bindings on every click.
    Event<> onClick;

    /// Binds a handler of `target` (by name, with an optional argument).
    void bind(Behaviour& target, std::string handler, HandlerArg arg = {});
    /// Clicks the button if it is shown, enabled and interactable; false otherwise.
    bool click();
    /// Whether a click would be taken now.
    bool clickable() const { return interactable && isActiveAndEnabled(); }

    bool hovered = false;
    bool pressed = false;

    void onDisable() override;
};

} // namespace mh
