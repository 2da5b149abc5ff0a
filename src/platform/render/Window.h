#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace mh {

/// The game's window with its OpenGL 3.3 core context, current on the calling thread.
class Window {
public:
    /// The window, or nullptr with `whyNot` saying in one sentence why there is none (no
    /// display, no OpenGL 3.3). Without a display the system may still offer an invisible
    /// offscreen window; it is taken only when `offscreenOk` (screenshots need no display).
    static std::unique_ptr<Window> open(const std::string& title, glm::ivec2 size,
                                        std::string& whyNot, bool offscreenOk = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the window system's units (mouse coordinates).
    glm::ivec2 size() const;
    /// In pixels (what GL draws); larger than size() on high-density screens.
    glm::ivec2 drawableSize() const;
    bool minimized() const;
    /// Fills the screen at the desktop's own resolution, or goes back to a window.
    void setFullscreen(bool on);
    /// The size when not full screen, centred on the display again.
    void setSize(glm::ivec2 size);
    /// Whether buffer swaps wait for the display (else the frame loop paces itself).
    bool vsync() const { return vsync_; }
    /// Asks swaps to wait for the display or not; vsync() says what the driver granted.
    void setVsync(bool on);
    void swap();
    SDL_Window* handle() const;

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
    bool vsync_ = false;
};

} // namespace mh
