#include "platform/render/Window.h"

#include "platform/core/Log.h"

#include <SDL.h>

// Leak checks: the message bus and the GL driver keep a few allocations for the life of the
// process; they are theirs, not ours. (Read only by the leak checker, when it is linked in.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libGLX_mesa\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n";
}

namespace mh {
namespace {

/// Starts SDL's video once for the process and keeps it: shutting it down closes the display
/// connection, which unloads the GL driver, whose few lasting allocations then turn into leak
/// reports that name no library. The system takes the connection back at exit.
bool startVideo() {
    static bool started = false;
    if (!started) started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return started;
}

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

struct ContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};

} // namespace

// Members in creation order, so they go in reverse: the context, then the window.
struct Window::Parts {
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<void, ContextDeleter> context;
};

std::unique_ptr<Window> Window::open(const std::string& title, glm::ivec2 size, std::string& whyNot,
                                     bool offscreenOk) {
    if (!startVideo()) {
        whyNot = std::string("No display is available (") + SDL_GetError() + ")";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreenOk && (driver == "offscreen" || driver == "dummy")) {
        whyNot = "No display is available (SDL offers only its " + driver + " video driver)";
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    parts->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!parts->window) {
        whyNot = std::string("The window cannot be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    if (!parts->context) {
        whyNot = std::string("OpenGL 3.3 core is not available (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(parts->window.get(), parts->context.get());
    std::unique_ptr<Window> window(new Window(std::move(parts)));
    window->vsync_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    return window;
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 s{0};
    SDL_GetWindowSize(parts_->window.get(), &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s{0};
    SDL_GL_GetDrawableSize(parts_->window.get(), &s.x, &s.y);
    return s;
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(parts_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning(std::string("The window cannot change to ") +
                     (on ? "full screen" : "a window") + " (" + SDL_GetError() + ").");
}

void Window::setSize(glm::ivec2 size) {
    SDL_SetWindowSize(parts_->window.get(), size.x, size.y);
    SDL_SetWindowPosition(parts_->window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::setVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
        Log::warning(std::string("VSync cannot be switched ") + (on ? "on" : "off") + " (" +
                     SDL_GetError() + ").");
    vsync_ = SDL_GL_GetSwapInterval() != 0;
}

void Window::swap() {
    SDL_GL_SwapWindow(parts_->window.get());
}

SDL_Window* Window::handle() const {
    return parts_->window.get();
}

} // namespace mh
