#include "platform/render/FramePresenter.h"

namespace mh {

void FramePresenter::frameDrawn(bool hold) {
    showHeld(); // a frame that drew nothing (a minimised window) did not take it
    if (hold)
        held_ = true;
    else
        swap_();
}

void FramePresenter::showHeld() {
    if (!held_) return;
    held_ = false;
    swap_();
}

} // namespace mh
