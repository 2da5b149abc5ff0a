#include "support/app/ScriptSession.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

TEST(ScriptCommandsTest, ClickGoesThroughThePointerAndSaysWhyItCannot) {
    auto r = runScript(R"(
load Menu
frames 1
click play
seconds 2.2
click Nonesuch
click TotalSCore
click reward
click play
load Win
frames 1
click Nextbtn
)");
    // Five of the six clicks fail. The one on "reward" works and opens the panel that covers
    // "play" for the click after it.
    EXPECT_EQ(r.failed, 5) << r.output;
    for (const char* line :
         {"FAIL line 4: click \"play\": nothing catches the pointer at its centre",
          "FAIL line 6: click \"Nonesuch\": no shown button of that name",
          "FAIL line 7: click \"TotalSCore\": no shown button of that name",
          "FAIL line 9: click \"play\": covered by \"", // the rewards panel
          "FAIL line 12: click \"Nextbtn\": its centre is off the screen"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST(ScriptCommandsTest, ExpectTextReadsTheLabelOrTheButtonsCaption) {
    auto r = runScript(R"(
prefs set TotalMycoins int 75
load Menu
frames 1
expect text TotalSCore "75"
expect text play "PLAY"
expect text TotalSCore "76"
expect text Nonesuch "x"
expect text TotalSCore 75
)");
    // Just the two matching expects count as passed; prefs, load and frames add nothing to the
    // total.
    EXPECT_EQ(r.passed, 2) << r.output;
    EXPECT_EQ(r.failed, 3) << r.output;
    EXPECT_NE(r.output.find("FAIL line 7: expected text of \"TotalSCore\" \"76\", found \"75\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(
                  "FAIL line 8: expected text of \"Nonesuch\" \"x\", found no text of that name"),
              std::string::npos);
    // The last line has no quotes round its text, so it fails as bad usage even though the label
    // does show 75.
    EXPECT_NE(r.output.find("FAIL line 9: usage: expect text NAME \"TEXT\""), std::string::npos);
}

TEST(ScriptCommandsTest, NumbersThatAreNotFiniteOrWouldOverflowAreRefused) {
    // Each would once have been cast to frames, ticks or a float past its range.
    const char* lines[] = {"seconds nan",          "seconds inf",
                           "seconds 1e300",        "realtime nan",
                           "axis Vertical nan",    "axis Vertical 1e300",
                           "clock advance nan",    "clock advance 1e300",
                           "expect timescale nan", "frames 99999999999999999999"};
    std::string script = "load Menu\n";
    for (const char* line : lines)
        script += std::string(line) + "\n";
    // A valid wait and a check at the end show that the refused lines left the session running in
    // the same scene.
    script += "seconds 0.5\nexpect scene Menu\n";
    auto r = runScript(script);
    // One failure for each bad line, so a number quietly accepted would lower the count.
    EXPECT_EQ(r.failed, static_cast<int>(std::size(lines))) << r.output;
    EXPECT_EQ(r.passed, 1) << r.output; // and the session went on
}

} // namespace
} // namespace mh::test
