#include "platform/render/DisplaySettingsSync.h"

#include "platform/core/Log.h"
#include "platform/render/Window.h"

#include <SDL.h>
#include <string>

namespace mh {

void DisplaySettingsSync::apply(Window& window, const GraphicsSettings& s) {
    // The window opens as the command line asks; only later changes are the player's.
    if (!applied_) {
        applied_ = s;
        return;
    }
    if (s.fullscreen != applied_->fullscreen) window.setFullscreen(s.fullscreen);
    if (s.resolution != applied_->resolution && s.resolution.x > 0 && s.resolution.y > 0) {
        SDL_SetWindowSize(window.handle(), s.resolution.x, s.resolution.y);
        SDL_SetWindowPosition(window.handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (s.vsync != applied_->vsync && SDL_GL_SetSwapInterval(s.vsync ? 1 : 0) != 0)
        Log::warning(std::string("VSync cannot be switched ") + (s.vsync ? "on" : "off") + " (" +
                     SDL_GetError() + ").");
    applied_ = s;
}

} // namespace mh
