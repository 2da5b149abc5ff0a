#include "platform/render/DisplaySettingsSync.h"

#include "platform/render/Window.h"

namespace mh {

void DisplaySettingsSync::apply(Window& window, const GraphicsSettings& s) {
    // The first call puts all of them on the window as it opened; later ones only what changed.
    const bool first = !applied_;
    if (s.resolution != (first ? window.size() : applied_->resolution) && s.resolution.x > 0 &&
        s.resolution.y > 0)
        window.setSize(s.resolution);
    if (first ? s.fullscreen : s.fullscreen != applied_->fullscreen)
        window.setFullscreen(s.fullscreen);
    if (first ? s.vsync != window.vsync() : s.vsync != applied_->vsync) window.setVsync(s.vsync);
    applied_ = s;
}

} // namespace mh
