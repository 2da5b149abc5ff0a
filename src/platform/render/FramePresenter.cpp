#include "platform/render/FramePresenter.h"

#include "platform/render/Window.h"

namespace mh {

void FramePresenter::frameDrawn(bool hold) {
    showHeld(); // a frame that drew nothing (a minimised window) did not take it
    if (hold)
        held_ = true;
    else
        window_.swap();
}

void FramePresenter::showHeld() {
    if (!held_) return;
    held_ = false;
    window_.swap();
}

} // namespace mh
