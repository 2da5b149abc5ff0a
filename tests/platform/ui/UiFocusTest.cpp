/*
 * Walks a menu with gamepad keys and holds on-screen pads with several fingers, then checks the
 * result after whole engine frames. The focus test builds a canvas of buttons, presses keys one by
 * one and asks which button holds the focus; clicks gather in the fixture's `clicks` string. The
 * pedal test places touches on two pads and reads the axes back. The focus is global state, so the
 * fixture clears it when it goes.
 */
#include "platform/ui/UiFocus.h"

#include "UiFixture.h"
#include "platform/ui/AxisPad.h"

namespace mh::test {
namespace {

class UiFocusTest : public UiFixture {
protected:
    ~UiFocusTest() override { UiFocus::reset(); }
    // Runs two frames, one with the key down and one with it up again, so a second press of the
    // same key counts as a new one.
    void press(const char* key) {
        Input::pressKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::releaseKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }
    std::string focusedName() const {
        Button* b = UiFocus::focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(UiFocusTest, TheDPadWalksTheShownButtonsAndConfirmClicksTheFocusedOne) {
    loadScene("Menu", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        button(c, "Play", {0, 200}, {300, 100});
        button(c, "Shop", {0, 0}, {300, 100});
        button(c, "Quit", {0, -200}, {300, 100});
        button(c, "Back", {-700, -400}, {200, 100});
        button(c, "Hidden", {0, -100}, {300, 60}).setActive(false);
        button(c, "Covered", {400, 0}, {100, 100});
        element(c, "Cover", {400, 0}, {300, 300}); // drawn later: on top, so it takes the pointer
    });
    frames(1);
    EXPECT_EQ(focusedName(), "") << "no focus before the first press";
    // With nothing focused, the first press only places the focus: Shop sits at (0, 0), the canvas
    // centre.
    press("Pad Down");
    EXPECT_EQ(focusedName(), "Shop"); // nearest the middle
    EXPECT_TRUE(UiFocus::focused()->hovered) << "the focus shows as the hover look";
    // Back lies far to the side, but it is the only shown button below Quit. Going up from it,
    // Quit is about 728 away and Shop about 806.
    struct Step {
        const char* key;
        const char* focused;
    };
    // Up from the corner: the nearer of the two above wins; the covered one is never reached.
    for (const Step& step : {Step{"Pad Down", "Quit"}, Step{"Pad Down", "Back"},
                             Step{"Pad Up", "Quit"}, Step{"Pad Up", "Shop"}, Step{"Pad Up", "Play"},
                             Step{"Pad Up", "Play"}, Step{"Pad Right", "Play"}}) {
        press(step.key);
        EXPECT_EQ(focusedName(), step.focused) << step.key;
    }
    press("Pad A");
    EXPECT_EQ(clicks, "Play;");
    press("Pad B");
    EXPECT_EQ(clicks, "Play;Back;");
}

TEST_F(UiFocusTest, EveryFingerOnAPedalOrPadHoldsItsAxis) {
    loadScene("Drive", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        for (auto [name, x, axis, value] : {std::tuple{"Right", -700.0f, "Horizontal", 1.0f},
                                            {"Accelerate", 700.0f, "Vertical", 1.0f}}) {
            auto& pad = button(c, name, {x, -300}, {200, 200}).addComponent<AxisPad>();
            pad.axis = axis;
            pad.value = value;
        }
    });
    const glm::vec2 steer = kCentre + glm::vec2(-700, -300), gas = kCentre + glm::vec2(700, -300);
    Input::setTouch(1, steer);
    Input::setTouch(2, gas);
    frames(1);
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    Input::endTouch(1);
    frames(1);
    // Lifting finger 1 lets go of its own axis only; finger 2 still holds the other.
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
    Input::setTouch(2, kCentre); // slid off the pedal
    frames(1);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
}

} // namespace
} // namespace mh::test
