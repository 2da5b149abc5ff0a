/*
 * Drives the game's gamepad code through a virtual SDL controller, from device events to key and
 * axis reads, then on to a truck and a menu. A change to the virtual pad is followed by pump(),
 * which has SDL turn it into events and hands them to Gamepads. Input::beginFrame then opens the
 * frame in which the new state is read, and step() runs the engine's frame after it. The fixture
 * holds one device at a time, and plugIn() must come before button() or axis().
 */
#include "platform/input/Gamepads.h"

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiInput.h"
#include "platform/vehicle/PlayerController.h"
#include "platform/vehicle/Truck.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// A gamepad made by SDL itself, plugged into the game's Gamepads as a real one would be.
class GamepadsTest : public EngineFixture {
protected:
    std::unique_ptr<Gamepads> pads;
    // Null while nothing is plugged in, as deviceIndex is -1; TearDown relies on both to avoid
    // closing or detaching a second time.
    SDL_Joystick* joystick = nullptr;
    int deviceIndex = -1;

    void SetUp() override {
        Input::reset();
        // Lets joystick input through even when no window has the focus, as can happen in a test
        // run.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pads = std::make_unique<Gamepads>();
    }
    // The pump has to come before pads.reset(): it hands the removal event to pads, and it keeps
    // that event from waiting in SDL's queue for the next test.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
        pump();
        pads.reset();
        Input::reset();
        UiFocus::reset();
        UiInput::reset();
    }
    // The axis and button counts cover SDL's whole controller layout, so the controller enum
    // values serve directly as joystick indices. A failed ASSERT returns from this function only;
    // the calling test goes on.
    void plugIn() {
        deviceIndex =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        pump();
    }
    void unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(deviceIndex);
        deviceIndex = -1;
        pump();
    }
    /// Hands SDL's pending events to the gamepads, as the window's event loop does.
    void pump() {
        // Makes SDL pick up the virtual pad's changed state and queue events for it, which the
        // loop below then drains completely.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            pads->handle(e);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        pump();
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        pump();
    }
    void step(double seconds = kStep) {
        // The small margin keeps rounding in the summed steps from adding an extra frame; the
        // default of one kStep gives exactly one pass.
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            // Events go in before beginFrame and the engine's frame, so this frame's components
            // already see them.
            pump();
            Input::beginFrame(kStep);
            engine->frame(kStep);
        }
    }
};

TEST_F(GamepadsTest, ButtonsReadAsKeysAndSticksAsAxesUntilThePadIsUnplugged) {
    plugIn();
    EXPECT_EQ(pads->connected(), 1);
    struct Case {
        SDL_GameControllerButton button;
        const char* key;
    };
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, "Pad A"},
                          {SDL_CONTROLLER_BUTTON_B, "Pad B"},
                          {SDL_CONTROLLER_BUTTON_Y, "Pad Y"},
                          {SDL_CONTROLLER_BUTTON_START, "Pad Start"},
                          {SDL_CONTROLLER_BUTTON_BACK, "Pad Back"},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad Down"}}) {
        button(c.button, true);
        Input::beginFrame(kStep);
        EXPECT_TRUE(Input::getKeyDown(c.key)) << c.key;
        button(c.button, false);
        Input::beginFrame(kStep);
        EXPECT_FALSE(Input::getKey(c.key)) << c.key;
    }
    // The stick's range is lopsided: -32768 / 32767 would be about -1.00003, yet full left must
    // read exactly -1.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(Input::getAxis("Pad LeftX"), -1.0f);
    EXPECT_EQ(Input::getAxis("Pad RightTrigger"), 1.0f);

    // Unplugged mid-drive, nothing it held stays held.
    button(SDL_CONTROLLER_BUTTON_X, true);
    // Takes in the held button before the pad goes, so the checks below show that unplugging
    // released it.
    Input::beginFrame(kStep);
    unplug();
    Input::beginFrame(kStep);
    EXPECT_EQ(pads->connected(), 0);
    EXPECT_FALSE(Input::getKey("Pad X"));
    EXPECT_EQ(Input::getAxis("Pad LeftX"), 0.0f);
    EXPECT_EQ(Input::getAxis("Pad RightTrigger"), 0.0f);

    plugIn(); // and it comes back when plugged in again
    EXPECT_EQ(pads->connected(), 1);
}

TEST_F(GamepadsTest, APadDrivesATruckWithTriggerAndStick) {
    Truck* truck = nullptr;
    loadScene("Yard", [&](Scene& s) {
        GameObject& g = s.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {400, 1, 400};
        GameObject& t = s.createObject("Truck");
        t.addComponent<PlayerController>();
        truck = &t.addComponent<Truck>();
    });
    plugIn();
    step(0.5);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    step(3.0);
    // A copy, so the steering check below measures the x gained since this moment.
    const glm::vec3 p = truck->transform().position();
    EXPECT_GT(p.z, 5.0f);
    EXPECT_GT(truck->speed(), 3.0f);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767); // right: toward +x
    step(2.0);
    EXPECT_GT(truck->transform().position().x, p.x + 1.0f);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    step(4.0);
    // The absolute value bounds the speed both ways, so a truck racing backwards fails too.
    EXPECT_LT(std::abs(truck->speed()), 3.0f) << "the left trigger brakes";
}

TEST_F(GamepadsTest, APadWalksAMenuAndPressesItsButtons) {
    std::string clicks;
    loadScene("Menu", [&](Scene& s) {
        GameObject& c = s.createObject("Canvas");
        c.addComponent<Canvas>();
        c.addComponent<RectTransform>();
        // With 150 between centres and a height of 100 the buttons leave gaps of 50, and run
        // downwards as Play, Shop, Quit.
        for (auto [name, y] : {std::pair{"Play", 150.0f}, {"Shop", 0.0f}, {"Quit", -150.0f}}) {
            GameObject& b = c.addChild(name);
            b.addComponent<RectTransform>().sizeDelta = {300, 100};
            b.transform().setLocalPosition({0, y, 0});
            b.addComponent<Image>();
            // The listener copies the name because it outlives the loop pass; clicks is captured
            // by reference and must outlive the buttons' last click.
            b.addComponent<Button>().onClick.addListener(
                [&clicks, n = std::string(name)] { clicks += n; });
        }
    });
    plugIn();
    step();
    // Press and release get a frame each, so two Downs in a row count as two presses rather than
    // one long hold.
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                       SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A}) {
        button(b, true);
        step();
        button(b, false);
        step();
    }
    EXPECT_EQ(clicks, "Quit"); // the first press shows the focus on Shop, the second moves it down
}

} // namespace
} // namespace mh::test
