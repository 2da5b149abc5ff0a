/*
 * Keeps the stored sound choice, the master volume and the button's image in step. CheckSound()
 * treats any text but "On" as off, so awake() calls FirstTimeSoundOn() first to have the default
 * stored before it is read. SwitchSound() then flips all three together.
 */
#include "menus/SoundOnOffCanvas.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "state/PrefKeys.h"

namespace mh {

void SoundOnOffCanvas::awake() {
    FirstTimeSoundOn();
    CheckSound();
}

void SoundOnOffCanvas::showSprite(const std::string& sprite) {
    if (Image* img = sceneField(Soundon, *this, "Soundon")) img->sprite = sprite;
}

void SoundOnOffCanvas::FirstTimeSoundOn() {
    // OneTimeSoundCheck is set to 1 by the first run, so a later start returns here and leaves a
    // stored "Off" alone.
    if (Prefs::getInt(prefkeys::OneTimeSoundCheck) != 0) return;
    Log::info("SoundOn");
    Prefs::setString(prefkeys::Sound, "On");
    Prefs::setInt(prefkeys::OneTimeSoundCheck, 1);
    AudioListener::setVolume(1.0f);
}

void SoundOnOffCanvas::CheckSound() {
    const bool on = Prefs::getString(prefkeys::Sound) == "On";
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    showSprite(on ? onTexture : OffTexture);
}

void SoundOnOffCanvas::SwitchSound() {
    // Tests for not "On" rather than for "Off", so any other stored text also switches to on.
    if (Prefs::getString(prefkeys::Sound) != "On") {
        showSprite(onTexture);
        Log::info("On");
        Prefs::setString(prefkeys::Sound, "On");
        AudioListener::setVolume(1.0f);
    } else {
        AudioListener::setVolume(0.0f);
        showSprite(OffTexture);
        Prefs::setString(prefkeys::Sound, "Off");
        Log::info("Off");
    }
}

const HandlerTable& SoundOnOffCanvas::handlers() const {
    static const HandlerTable table{{"FirstTimeSoundOn", &SoundOnOffCanvas::FirstTimeSoundOn},
                                    {"CheckSound", &SoundOnOffCanvas::CheckSound},
                                    {"Musicon", &SoundOnOffCanvas::Musicon},
                                    {"SwitchSound", &SoundOnOffCanvas::SwitchSound}};
    return table;
}

} // namespace mh
