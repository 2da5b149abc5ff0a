/*
 * Drives an on-screen pad by setting its button's pressed flag and reads the result back as an
 * input axis, as game code would.
 */
#include "platform/ui/AxisPad.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class AxisPadTest : public EngineFixture {
protected:
    // Input is static state shared by all tests, so it is cleared before and after; a held axis
    // would otherwise leak into the next one.
    AxisPadTest() { Input::reset(); }
    ~AxisPadTest() override { Input::reset(); }
    void step() {
        // The input frame opens before the components update, so the pad writes into the current
        // frame.
        Input::beginFrame(kStep);
        frames(1);
    }
};

TEST_F(AxisPadTest, HoldsItsAxisOnlyWhilePressedAndLetsGoWhenHidden) {
    Button* button = nullptr;
    loadScene("S", [&](Scene& s) {
        auto& go = s.createObject("Accelerate");
        button = &go.addComponent<Button>();
        auto& pad = go.addComponent<AxisPad>();
        pad.axis = "Vertical";
        pad.value = 0.5f;
    });
    step();
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
    button->pressed = true;
    step();
    EXPECT_EQ(Input::getAxis("Vertical"), 0.5f);
    button->pressed = false;
    step();
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
    button->pressed = true;
    step();
    engine->find("Accelerate")->setActive(false); // time up hides the controls mid-press
    // Read without another step, because a hidden pad gets no update in which to let go.
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
}

} // namespace
} // namespace mh::test
