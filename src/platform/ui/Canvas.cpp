#include "platform/ui/Canvas.h"

#include "platform/core/Ref.h"
#include "platform/ui/PressRouter.h"
#include "platform/ui/UiInput.h"

namespace mh {
namespace {

// The canvas that feeds the pointer: the first live one to tick claims the role and keeps it
// while it lives and is shown, so the pointer is read once a frame however many canvases there
// are.
Ref<Canvas>& inputOwner() {
    static Ref<Canvas> owner;
    return owner;
}

} // namespace

void Canvas::update() {
    Ref<Canvas>& owner = inputOwner();
    if (!owner || !owner->isActiveAndEnabled()) owner = this;
    if (owner.get() != this) return;
    PressRouter::route(); // unless a read of a key has already, earlier in the frame
    UiInput::process();
}

void Canvas::onDestroy() {
    if (inputOwner().get() == this) inputOwner().reset();
}

} // namespace mh
