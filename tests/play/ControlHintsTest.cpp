#include "play/ControlHints.h"

#include "PlayFixture.h"
#include "platform/input/InputBindings.h"
#include "platform/input/LastInputDevice.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ControlHintsTest : public PlayFixture {
protected:
    ~ControlHintsTest() override { InputBindings::current() = InputBindings{}; }
    void use(InputDevice device) {
        LastInputDevice::use(device);
        frames(1);
    }
    /// Whether the line holds `words`, as the line ties them (no-break spaces).
    static bool says(const std::string& line, std::string words) {
        for (std::size_t at = 0; (at = words.find(' ', at)) != std::string::npos;)
            words.replace(at, 1, "\u00a0");
        return line.find(words) != std::string::npos;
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
    EXPECT_TRUE(says(line->text, "W/Up drive")) << line->text;
    EXPECT_TRUE(says(line->text, "Esc/P pause")) << line->text;

    use(InputDevice::Gamepad);
    EXPECT_TRUE(says(line->text, "Gamepad:")) << line->text;
    EXPECT_TRUE(says(line->text, "X handbrake")) << line->text;
    use(InputDevice::Touch);
    EXPECT_TRUE(says(line->text, "GAS drive")) << line->text;
    use(InputDevice::Keyboard);
    EXPECT_TRUE(says(line->text, "W/Up drive")) << line->text;

    InputBindings::current().throttle.key = "T"; // rebound on the settings screen
    frames(1);
    EXPECT_TRUE(says(line->text, "T/Up drive")) << line->text;
}

// In any box as wide as its longest control, the line breaks between controls, never between a
// key and its job ("R" at the end of one line, "reset" at the start of the next).
TEST(ControlHintsLine, BreaksOnlyBetweenControls) {
    const std::unique_ptr<Font> font = Font::load(RendererConfig{}.font);
    ASSERT_TRUE(font);
    InputBindings rebound;
    rebound.reset.key = "LeftControl"; // a long key name
    rebound.handbrake.altKey = "RightShift";
    for (const InputBindings& bindings : {InputBindings{}, rebound})
        for (InputDevice device :
             {InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Touch}) {
            const std::string text = ControlHints::line(bindings, device);
            for (float width = 450.0f; width <= 1500.0f; width += 25.0f) {
                const TextLayout layout = TextLayout::arrange(
                    *font, text, 24.0f, UiRect{{0, 0}, {width, 400}}, TextAlignment::MiddleCenter);
                for (std::size_t i = 0; i + 1 < layout.glyphs.size(); ++i) {
                    if (layout.glyphs[i + 1].pen.y == layout.glyphs[i].pen.y) continue;
                    EXPECT_EQ(layout.glyphs[i].codepoint, U'\u00b7')
                        << text << " breaks inside a control at width " << width;
                }
            }
        }
}

} // namespace
} // namespace mh::test
