/*
 * Checks the sound toggle through real scenes: a test seeds the stored preferences, opens a scene
 * carrying the toggle, and compares the stored string, the listener volume and, on the settings
 * screen, the sprite. OneTimeSoundCheck picks the path taken on opening: a first run forces sound
 * on, while a value of 1 lets the stored string decide. Preferences therefore have to be written
 * before open.
 */
#include "menus/SoundOnOffCanvas.h"

#include "FrontEndFixture.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

class SoundOnOffCanvasTest : public FrontEndFixture {
protected:
    // The image the toggle shows its state on (the icon on the button).
    std::string sprite() { return toggle().Soundon->sprite; }
    SoundOnOffCanvas& toggle() { return *component<SoundOnOffCanvas>("SoundRow"); }
};

TEST_F(SoundOnOffCanvasTest, AFreshInstallationStartsWithSoundOn) {
    Prefs::setString(prefkeys::Sound, "Off"); // whatever was there, the first run turns it on
    AudioListener::setVolume(0.0f);
    open("Settings");
    EXPECT_TRUE(log.contains("SoundOn"));
    EXPECT_EQ(Prefs::getString(prefkeys::Sound), "On");
    EXPECT_EQ(Prefs::getInt(prefkeys::OneTimeSoundCheck), 1);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(sprite(), toggle().onTexture);
}

TEST_F(SoundOnOffCanvasTest, TheStoredSettingSurvivesARestartAndEachPressFlipsIt) {
    struct Case {
        const char* stored;
        float volume;
        bool onSprite;
    };
    // The match is exact: lower-case "on" is not "On", so it opens muted with OffTexture. The
    // first press then stores "On" and the second "Off", so the odd spelling never comes back.
    for (Case c : {Case{"Off", 0.0f, false}, Case{"On", 1.0f, true}, Case{"on", 0.0f, false}}) {
        SCOPED_TRACE(c.stored);
        log.clear();
        // Marks the first run as done; otherwise opening would overwrite the stored string with
        // "On" and the muted cases could not be seen.
        Prefs::setInt(prefkeys::OneTimeSoundCheck, 1);
        Prefs::setString(prefkeys::Sound, c.stored);
        open("Settings");
        EXPECT_FALSE(log.contains("SoundOn"));
        EXPECT_EQ(AudioListener::volume(), c.volume);
        EXPECT_EQ(sprite(), c.onSprite ? toggle().onTexture : toggle().OffTexture);
        frames(1);
        click("Soundon");
        EXPECT_EQ(Prefs::getString(prefkeys::Sound), c.onSprite ? "Off" : "On");
        EXPECT_EQ(AudioListener::volume(), c.onSprite ? 0.0f : 1.0f);
        EXPECT_EQ(sprite(), c.onSprite ? toggle().OffTexture : toggle().onTexture);
        EXPECT_TRUE(log.contains(c.onSprite ? "Off" : "On"));
        click("Soundon");
        EXPECT_EQ(Prefs::getString(prefkeys::Sound), c.onSprite ? "On" : "Off")
            << "two presses come back, except that an odd value comes back as Off";
        EXPECT_EQ(AudioListener::volume(), c.volume);
    }
}

TEST_F(SoundOnOffCanvasTest, TheMainMenuCarriesTheToggleToo) {
    Prefs::setInt(prefkeys::OneTimeSoundCheck, 1);
    Prefs::setString(prefkeys::Sound, "Off");
    open("Menu");
    simulate(1.6);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    click("Soundon");
    EXPECT_EQ(Prefs::getString(prefkeys::Sound), "On");
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

} // namespace
} // namespace mh::test
