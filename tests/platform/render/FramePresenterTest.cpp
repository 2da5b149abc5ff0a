#include "platform/render/FramePresenter.h"

#include "platform/render/Camera.h"
#include "support/WindowFixture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <array>

namespace mh::test {
namespace {

/// What the window shows on screen at its centre, as red, green and blue, read from the
/// display server.
std::array<unsigned, 3> shown(Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.handle(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
    const glm::ivec2 size = window.size();
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, size.x / 2, size.y / 2,
                              1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {unsigned(pixel >> 16) & 0xffu, unsigned(pixel >> 8) & 0xffu, unsigned(pixel) & 0xffu};
}

using FramePresenterTest = WindowFixture;

// A held frame must reach the screen as it was drawn: the next frame may not clear or draw over
// the window first.
TEST_F(FramePresenterTest, AHeldFrameIsShownWholeBeforeTheNextIsDrawnAndAnUnheldOneAtOnce) {
    loadScene("S", [](Scene& s) {
        s.createObject("Camera").addComponent<Camera>().background = {0.0f, 0.0f, 1.0f, 1.0f};
    });
    const glm::ivec2 size = window->drawableSize();
    FramePresenter presenter(*window);

    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    presenter.frameDrawn(true);
    renderer->render(*engine, size, &presenter); // the camera's blue, over the held red
    EXPECT_EQ(shown(*window), (std::array<unsigned, 3>{255, 0, 0})) << "the held frame, whole";

    presenter.frameDrawn(false);
    EXPECT_EQ(shown(*window), (std::array<unsigned, 3>{0, 0, 255})) << "shown at once";

    // Held with nothing drawn after it (a minimised window): the next frame still shows it.
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    presenter.frameDrawn(true);
    presenter.frameDrawn(true);
    EXPECT_EQ(shown(*window), (std::array<unsigned, 3>{0, 255, 0}));
}

} // namespace
} // namespace mh::test
