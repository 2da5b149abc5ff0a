/*
 * Checks that key bindings survive a trip through their text form, and that unusable text is
 * refused as a whole with a single logged error.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(InputBindingsTest, StoredTextReadsBackAsTheSameBindings) {
    InputBindings b;
    b.throttle = {"I", "Up", ""};
    // Empty slots must come back empty, between filled ones too.
    b.reset = {"", "", "Pad B"};
    b.steeringSensitivity = 5.5f;
    auto back = InputBindings::fromText(b.toText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->throttle.key, "I");
    EXPECT_EQ(back->throttle.altKey, "Up");
    EXPECT_EQ(back->reset.key, "");
    EXPECT_EQ(back->reset.pad, "Pad B");
    // Not set above, so this is a default that the text must keep.
    EXPECT_EQ(back->handbrake.key, "Space");
    EXPECT_FLOAT_EQ(back->steeringSensitivity, 5.5f);
}

TEST(InputBindingsTest, UnusableTextGivesOneErrorAndNoBindings) {
    // An unknown action, one slot too many, a dead zone of 1, a word for a number, and NaN, for
    // which ordered comparisons are false.
    for (const char* text : {"fly=F,,\n", "throttle=W,Up,Pad A,Pad B\n", "stickDeadZone=1\n",
                             "steeringSensitivity=fast\n", "steeringSensitivity=nan\n"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(InputBindings::fromText(text));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

} // namespace
} // namespace mh::test
