/*
 * Checks that the hint text follows both the input device last used and the key bindings in force
 * while a scene stays loaded. A ControlHints component writes into one Text; the test changes the
 * global input state, runs a frame and reads the text back.
 */
#include "play/ControlHints.h"

#include "PlayFixture.h"
#include "platform/input/InputBindings.h"
#include "platform/input/LastInputDevice.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ControlHintsTest : public PlayFixture {
protected:
    // The bindings are global and the test rebinds the throttle, so the defaults go back here;
    // otherwise the new key would reach later tests.
    ~ControlHintsTest() override { InputBindings::current() = InputBindings{}; }
    void use(InputDevice device) {
        LastInputDevice::use(device);
        frames(1);
    }
};

TEST_F(ControlHintsTest, TheLineFollowsTheDeviceLastUsedAndTheBindingsInForce) {
    Text* line = nullptr;
    loadScene("S", [&](Scene& s) {
        GameObject& go = s.createObject("Hints");
        line = &go.addComponent<Text>();
        go.addComponent<ControlHints>().label = line;
    });
    frames(1);
    EXPECT_EQ(line->text, ControlHints::line(InputBindings::current(), InputDevice::Keyboard));
    EXPECT_NE(line->text.find("W/Up drive"), std::string::npos);
    EXPECT_NE(line->text.find("Esc/P pause"), std::string::npos);

    use(InputDevice::Gamepad);
    EXPECT_NE(line->text.find("Gamepad:"), std::string::npos);
    EXPECT_NE(line->text.find("X handbrake"), std::string::npos);
    use(InputDevice::Touch);
    EXPECT_NE(line->text.find("GAS drive"), std::string::npos);
    use(InputDevice::Keyboard);
    EXPECT_NE(line->text.find("W/Up drive"), std::string::npos);

    // Just the first key of the pair changes, from W/Up to T/Up, and no scene reload is needed.
    InputBindings::current().throttle.key = "T"; // rebound on the settings screen
    frames(1);
    EXPECT_NE(line->text.find("T/Up drive"), std::string::npos);
}

} // namespace
} // namespace mh::test
