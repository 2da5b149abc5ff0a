#include "platform/input/PressLayer.h"

#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"

namespace mh {

bool PressLayer::takeBack() {
    // Both taken: Esc and the pad's B in one frame are one request to go back.
    const bool escape = Input::takeKeyDown("Escape");
    const bool back = InputBindings::current().back.take();
    return escape || back;
}

bool PressLayer::takeConfirm() {
    return InputBindings::current().confirm.take();
}

} // namespace mh
