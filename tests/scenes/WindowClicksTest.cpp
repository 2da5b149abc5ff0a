#include "menus/FrontEndFixture.h"
#include "menus/vehicleSelection.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// The shop in a real window, clicked through SDL's own event queue as a mouse would.
class WindowClicksTest : public FrontEndFixture {
protected:
    void SetUp() override {
        std::string whyNot;
        window = Window::open("clicks", {1280, 720}, whyNot);
        if (!window) GTEST_SKIP() << whyNot;
        input = std::make_unique<WindowInput>(*window);
        open("TruckSelection");
        for (int i = 0; i < 240; ++i)
            frame(); // the screen has come in
        shop = engine->findObjectOfType<vehicleSelection>();
        ASSERT_TRUE(shop);
    }
    void TearDown() override {
        input.reset();
        window.reset();
    }

    void frame() {
        input->poll(*engine);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }
    /// Where the button `name` is in the window now.
    glm::vec2 windowPoint(const std::string& name) const {
        glm::vec2 centre = object(name)->getComponent<RectTransform>()->canvasRect().center();
        return CanvasFit::fit(glm::vec2(window->size())).toWindow(centre);
    }
    /// A press and a release at `p`, queued with nothing between them: a quick click or a tap.
    void quickClick(glm::vec2 p) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window->handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(p.x);
            e.button.y = static_cast<Sint32>(p.y);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<WindowInput> input;
    vehicleSelection* shop = nullptr;
};

TEST_F(WindowClicksTest, AClickWithinOneFrameClicksAndTwoQuickClicksBothCount) {
    quickClick(windowPoint("NextClick"));
    frame();
    EXPECT_EQ(shop->busSelector, 1);

    // Two clicks before the game looks: the second waits a frame rather than being lost.
    quickClick(windowPoint("NextClick"));
    quickClick(windowPoint("NextClick"));
    frame();
    frame();
    EXPECT_EQ(shop->busSelector, 3);
}

TEST_F(WindowClicksTest, AfterALiveResizeTheButtonsAreWhereTheyAreDrawn) {
    SDL_SetWindowSize(window->handle(), 2340, 1080);
    for (int i = 0; i < 10 && window->size() != glm::ivec2(2340, 1080); ++i) {
        SDL_Delay(20);
        frame();
    }
    if (window->size() != glm::ivec2(2340, 1080)) GTEST_SKIP() << "the window system kept the size";
    frame();
    quickClick(windowPoint("PrevClick"));
    frame();
    EXPECT_EQ(shop->busSelector, 4); // previous from the first truck wraps to the last
}

} // namespace
} // namespace mh::test
