#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace mh {

void Button::bind(Behaviour& target, std::string handler, HandlerArg arg) {
    if (!target.handlers().has(handler))
        Log::error("Button \"" + gameObject().name() + "\" is bound to " +
                   std::string(target.className()) + "." + handler + ", which does not exist.");
    bindings.push_back({Ref<Behaviour>(target), std::move(handler), std::move(arg)});
}

bool Button::click() {
    if (!clickable()) return false;
    // A copy: a handler may change the bindings or destroy this button.
    auto calls = bindings;
    Ref<Button> self(this);
    for (auto& b : calls) {
        if (Behaviour* target = b.target.get()) {
            if (!target->handlers().call(*target, b.handler, b.arg))
                Log::error("Button \"" + gameObject().name() + "\" could not call " +
                           std::string(target->className()) + "." + b.handler + ".");
        }
        if (!self) return true;
    }
    onClick.invoke();
    return true;
}

void Button::onDisable() {
    // A hidden button keeps no pointer state: shown again, it starts afresh.
    hovered = false;
    pressed = false;
}

} // namespace mh
