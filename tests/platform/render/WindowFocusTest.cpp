#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/LastInputDevice.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"
#include "platform/ui/AxisPad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// A real window whose events are pushed onto SDL's own queue, as the system would send them.
class WindowFocusTest : public EngineFixture {
protected:
    void SetUp() override {
        std::string whyNot;
        window = Window::open("focus", {640, 360}, whyNot);
        if (!window) GTEST_SKIP() << whyNot;
        input = std::make_unique<WindowInput>(*window);
        // A gas pedal over the whole right half of the screen.
        loadScene("S", [](Scene& s) {
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            canvas.addComponent<RectTransform>();
            GameObject& gas = canvas.addChild("Accelerate");
            auto& rt = gas.addComponent<RectTransform>();
            rt.anchorMin = {0.5f, 0.0f};
            rt.anchorMax = {1.0f, 1.0f};
            rt.sizeDelta = {0.0f, 0.0f};
            gas.addComponent<Image>();
            gas.addComponent<Button>();
            gas.addComponent<AxisPad>().axis = "Vertical";
        });
        Input::reset();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the window's own opening events
    }
    void TearDown() override {
        input.reset();
        window.reset();
        Input::reset();
    }

    void push(SDL_Event e) {
        e.window.windowID = SDL_GetWindowID(window->handle());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }
    void frame() {
        input->poll(*engine);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<WindowInput> input;
};

TEST_F(WindowFocusTest, LosingFocusLetsGoOfFingersAndKeysSoNoPedalStaysHeld) {
    finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f); // a thumb on the gas
    finger(SDL_FINGERDOWN, 2, 0.1f, 0.9f); // and one steering
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);  // and the handbrake
    frame();
    frame(); // the pads read the fingers in their update
    ASSERT_EQ(Input::touches().size(), 2u);
    ASSERT_TRUE(Input::getKey("Space"));
    ASSERT_EQ(Input::getAxisRaw("Vertical"), 1.0f);

    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    input->poll(*engine);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0.0f); // before any physics step reads it
    Input::beginFrame(kStep);
    engine->frame(kStep);
    EXPECT_FALSE(Input::getKey("Space"));

    // Back in focus, a new touch counts as before.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(LastInputDevice::current(), InputDevice::Touch); // the hints show the pads
}

} // namespace
} // namespace mh::test
