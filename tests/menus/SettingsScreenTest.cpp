/*
 * Changes settings through the settings screen and checks three places: the live settings objects,
 * the text on screen and the store. A new run is imitated by putting a settings object back to its
 * defaults and calling PlayerSettings::load, so whatever returns must have come from the store.
 * The live settings are shared by the whole process, so the fixture loads them around each test.
 */
#include "menus/SettingsScreen.h"

#include "menus/FrontEndFixture.h"
#include "menus/PlayerSettings.h"
#include "platform/audio/AudioSettings.h"
#include "platform/input/InputBindings.h"
#include "platform/render/GraphicsSettings.h"
#include "shake/ShakeSettings.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class SettingsScreenTest : public FrontEndFixture {
protected:
    SettingsScreenTest() { PlayerSettings::load(); } // defaults: the store is empty
    ~SettingsScreenTest() override { PlayerSettings::load(); }

    /// The button `name` in the row for `label`.
    void clickInRow(const std::string& label, const std::string& name) {
        // Both lookups stay within the row, because a search of the whole scene for "Less" could
        // find another row's button.
        GameObject* row = object(label);
        ASSERT_TRUE(row) << label;
        // Rows share their buttons' names: give this one a name of its own to click it by.
        GameObject* button = row->findChild(name);
        // On a second call for the same row the plain name is already gone, so nothing is renamed
        // and the check below finds the name given earlier.
        if (button) button->setName(label + "." + name);
        ASSERT_TRUE(row->findChild(label + "." + name)) << label << "/" << name;
        click(label + "." + name);
    }
};

TEST_F(SettingsScreenTest, ArrowsStepASettingAppliedAtOnceAndKeptForTheNextRun) {
    open("Settings");
    frames(2);
    clickInRow("Master volume", "Less");
    clickInRow("Master volume", "Less");
    EXPECT_FLOAT_EQ(AudioSettings::current().master, 0.8f);
    EXPECT_EQ(object("Master volume")->findChild("Value")->getComponent<Text>()->text, "80%");
    // Stored as a whole percentage: 0.8 becomes 80.
    EXPECT_EQ(store.getInt("SettingsMasterVolume"), 80);

    // Switches tab by a direct call; the frame after it lets the new rows appear before they are
    // clicked.
    component<SettingsScreen>("SettingsCanvas")->Tab(1);
    frames(1);
    clickInRow("Shadows", "Less");
    EXPECT_EQ(GraphicsSettings::current().shadows, GraphicsSettings::Shadows::Low);
    // The first click reached Low; further ones must stop at Off and not wrap round to the highest
    // level.
    for (int i = 0; i < 5; ++i)
        clickInRow("Shadows", "Less"); // stops at the end
    EXPECT_EQ(GraphicsSettings::current().shadows, GraphicsSettings::Shadows::Off);
    EXPECT_EQ(object("Shadows")->findChild("Value")->getComponent<Text>()->text, "Off");

    // A new run reads them back; one that was stored out of range keeps its default.
    store.setInt("SettingsShake", 500);
    AudioSettings::current() = AudioSettings{};
    PlayerSettings::load();
    EXPECT_FLOAT_EQ(AudioSettings::current().master, 0.8f);
    EXPECT_EQ(GraphicsSettings::current().shadows, GraphicsSettings::Shadows::Off);
    // The stored 500 is read as a percentage, 5.0, which is out of range, so the strength stays at
    // 1.0.
    EXPECT_FLOAT_EQ(ShakeSettings::current().strength, 1.0f);
    EXPECT_TRUE(log.contains(
        "The stored setting SettingsShake = 5.000000 is out of its range; keeping the default."));
}

TEST_F(SettingsScreenTest, AControlIsReboundByPressingItAndTheKeyLeavesTheActionThatHadIt) {
    open("Settings");
    frames(2);
    component<SettingsScreen>("SettingsCanvas")->Tab(2);
    clickInRow("Control_throttle", "RebindKey");
    EXPECT_EQ(component<Text>("Prompt")->text,
              "Press the key for throttle (Esc: leave it as it is)");
    Input::pressKey("A"); // steers left until now
    // The waiting screen takes the key during this frame.
    Input::beginFrame(kStep);
    engine->frame(kStep);
    const InputBindings& b = InputBindings::current();
    EXPECT_EQ(b.throttle.key, "A");
    EXPECT_EQ(b.throttle.altKey, "Up");
    EXPECT_EQ(b.steerLeft.key, "");
    // Only the main key moves to throttle; the alternative keys of both actions stay.
    EXPECT_EQ(b.steerLeft.altKey, "Left");
    // The button is looked up by the longer name that clickInRow gave it.
    EXPECT_EQ(object("Control_throttle")
                  ->findChild("Control_throttle.RebindKey")
                  ->findChild("Key")
                  ->getComponent<Text>()
                  ->text,
              "A / Up");
    // Stored for the next run.
    InputBindings::current() = InputBindings{};
    PlayerSettings::load();
    EXPECT_EQ(InputBindings::current().throttle.key, "A");

    // Esc while waiting leaves the binding alone.
    clickInRow("Control_brake", "RebindPad");
    // A is still held from the first rebinding; it is let go so that Escape is the only key down.
    Input::releaseKey("A");
    Input::pressKey("Escape");
    Input::beginFrame(kStep);
    engine->frame(kStep);
    EXPECT_EQ(InputBindings::current().brake.pad, "");
    EXPECT_EQ(component<Text>("Prompt")->text, "Changes apply at once and are kept.");
}

// Needs no scene: bind is static, and an unknown action returns false with a log line.
TEST(SettingsBinding, AnUnknownActionIsRefusedWithOneLine) {
    LogCapture log;
    EXPECT_FALSE(SettingsScreen::bind("jump", "Space", false));
    EXPECT_TRUE(log.contains("There is no control called jump to bind."));
}

} // namespace
} // namespace mh::test
