#include "platform/render/FramePresenter.h"

#include "platform/render/Camera.h"
#include "support/WindowFixture.h"

#include <array>
#include <epoxy/gl.h>
#include <vector>

namespace mh::test {
namespace {

using Rgb = std::array<unsigned, 3>;
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

using FramePresenterTest = WindowFixture;

// A held frame must reach the screen as it was drawn: the next frame may not clear or draw over
// the window first. What each swap puts on screen is the back buffer at that moment.
TEST_F(FramePresenterTest, AHeldFrameIsShownWholeBeforeTheNextIsDrawnAndAnUnheldOneAtOnce) {
    loadScene("S", [](Scene& s) {
        s.createObject("Camera").addComponent<Camera>().background = {0.0f, 0.0f, 1.0f, 1.0f};
    });
    const glm::ivec2 size = window->drawableSize();
    std::vector<Rgb> shown;
    FramePresenter presenter([&] {
        const RgbaImage picture = Renderer::capture(size);
        const unsigned char* p =
            &picture.pixels[(std::size_t(size.y / 2) * std::size_t(size.x) + size.x / 2) * 4];
        shown.push_back({p[0], p[1], p[2]});
        window->swap();
    });
    auto drawPlain = [](float r, float g, float b) {
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    };

    drawPlain(1.0f, 0.0f, 0.0f);
    presenter.frameDrawn(true);
    EXPECT_TRUE(shown.empty()) << "held";
    renderer->render(*engine, size, &presenter); // the camera's blue, after the held red
    EXPECT_EQ(shown, (std::vector<Rgb>{kRed})) << "the held frame, whole";

    presenter.frameDrawn(false);
    EXPECT_EQ(shown, (std::vector<Rgb>{kRed, kBlue})) << "shown at once";

    // Held with nothing drawn after it (a minimised window): the next frame still shows it.
    drawPlain(0.0f, 1.0f, 0.0f);
    presenter.frameDrawn(true);
    presenter.frameDrawn(true);
    EXPECT_EQ(shown, (std::vector<Rgb>{kRed, kBlue, kGreen}));
}

} // namespace
} // namespace mh::test
