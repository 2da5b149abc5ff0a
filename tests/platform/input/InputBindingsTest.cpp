/*
 * Checks that bindings survive a round trip through text, that bad text yields no bindings, and
 * that a press can be used up by one reader. Input's state is static, so the press test resets it
 * before and after.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(InputBindingsTest, StoredTextReadsBackAsTheSameBindings) {
    InputBindings b;
    b.throttle = {"I", "Up", ""};
    b.reset = {"", "", "Pad B"};
    b.steeringSensitivity = 5.5f;
    auto back = InputBindings::fromText(b.toText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->throttle.key, "I");
    EXPECT_EQ(back->throttle.altKey, "Up");
    EXPECT_EQ(back->reset.key, "");
    EXPECT_EQ(back->reset.pad, "Pad B");
    // Not set above, so this is the default carried through the text.
    EXPECT_EQ(back->handbrake.key, "Space");
    EXPECT_FLOAT_EQ(back->steeringSensitivity, 5.5f);
}

TEST(InputBindingsTest, UnusableTextGivesOneErrorAndNoBindings) {
    for (const char* text : {"fly=F,,\n", "throttle=W,Up,Pad A,Pad B\n", "stickDeadZone=1\n",
                             "steeringSensitivity=fast\n", "steeringSensitivity=nan\n"}) {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so the count of one belongs to that text alone.
        LogCapture log;
        EXPECT_FALSE(InputBindings::fromText(text));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(InputBindingsTest, APressIsTakenOnceAndThenReadsAsNotPressed) {
    Input::reset();
    const Binding confirm{"Return", "", "Pad A"};
    Input::pressKey("Return");
    Input::pressKey("Pad A"); // both at once: one action
    Input::pressKey("W");
    Input::beginFrame(0.0f);
    EXPECT_TRUE(confirm.pressed());
    EXPECT_TRUE(confirm.take());
    EXPECT_FALSE(confirm.take());
    EXPECT_FALSE(confirm.pressed());
    // Return alone satisfies the binding, but take() must use up Pad A too, or the same action
    // would fire twice.
    EXPECT_FALSE(Input::getKeyDown("Pad A"));
    EXPECT_TRUE(Input::getKey("Return")) << "taking a press leaves the key held";
    EXPECT_TRUE(Input::getKeyDown("W")) << "and every other press as it was";
    Input::takeAllKeyDowns();
    EXPECT_FALSE(Input::getKeyDown("W"));
    Input::reset();
}

} // namespace
} // namespace mh::test
