/*
 * Plays the game's real Menu scene through keys and pointer clicks, checking the quit prompt,
 * sound icon and coin label. SetUp must let the entrance animations finish, because click needs
 * the button under the pointer.
 */
#include "menus/FrontEndFixture.h"
#include "platform/ui/Image.h"
#include "rewards/RewardSettings.h"
#include "state/PrefKeys.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class MenuButtonsTest : public FrontEndFixture {
protected:
    void SetUp() override {
        RewardSettings::current().useDeviceClock = true; // rewards claimable without the web
        open("Menu");
        simulate(3.0); // the buttons have grown in
    }
    // Uses two frames, press then release, so the same key counts as newly pressed next time.
    void press(const char* key) {
        Input::pressKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::releaseKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }
    // These settings outlive the test, so the defaults are put back for whatever runs next.
    void TearDown() override { RewardSettings::current() = RewardSettings{}; }
    std::string soundIcon() const {
        return object("Soundon")->findChild("Icon")->getComponent<Image>()->sprite;
    }
};

TEST_F(MenuButtonsTest, QuitAsksFirstAndOnlyYesEndsTheGame) {
    press("Escape");
    EXPECT_TRUE(shown("Prompt"));
    press("Escape"); // asked again: the question goes away
    EXPECT_FALSE(shown("Prompt"));
    // No must close the prompt without requesting a quit, and the button must then work again.
    click("Quitbtn");
    click("No");
    EXPECT_FALSE(shown("Prompt"));
    EXPECT_FALSE(engine->quitRequested());
    click("Quitbtn");
    click("Yes");
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuButtonsTest, TheSoundButtonShowsWhetherSoundIsOn) {
    EXPECT_EQ(soundIcon(), "sound_on");
    click("Soundon");
    EXPECT_EQ(Prefs::getString(prefkeys::Sound), "Off");
    EXPECT_EQ(soundIcon(), "sound_off");
    click("Soundon");
    EXPECT_EQ(soundIcon(), "sound_on");
}

TEST_F(MenuButtonsTest, TheBalanceShownIsTheBalanceStored) {
    // Whatever writes the balance (a claim, a purchase), the label follows within the frame.
    Prefs::setInt(prefkeys::TotalMycoins, 777);
    frames(1);
    EXPECT_EQ(component<Text>("TotalSCore")->text, "777");

    click("reward");
    simulate(1.0);
    click("buttonClaim"); // the first day's reward
    frames(1);
    // The reward's size is left open; the label only has to match the stored balance.
    EXPECT_GT(Prefs::getInt(prefkeys::TotalMycoins), 777);
    EXPECT_EQ(component<Text>("TotalSCore")->text,
              std::to_string(Prefs::getInt(prefkeys::TotalMycoins)));
}

} // namespace
} // namespace mh::test
