#include "menus/SoundOnOffCanvas.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"

namespace mh {

void SoundOnOffCanvas::awake() {
    FirstTimeSoundOn();
    CheckSound();
}

void SoundOnOffCanvas::showSprite(const std::string& sprite) {
    if (Image* img = sceneField(Soundon, *this, "Soundon")) img->sprite = sprite;
}

void SoundOnOffCanvas::FirstTimeSoundOn() {
    if (Prefs::getInt("OneTimeSoundCheck") != 0) return;
    Log::info("SoundOn");
    Prefs::setString("Sound", "On");
    Prefs::setInt("OneTimeSoundCheck", 1);
    AudioListener::setVolume(1.0f);
}

void SoundOnOffCanvas::CheckSound() {
    const bool on = Prefs::getString("Sound") == "On";
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    showSprite(on ? onTexture : OffTexture);
}

void SoundOnOffCanvas::SwitchSound() {
    if (Prefs::getString("Sound") != "On") {
        showSprite(onTexture);
        Log::info("On");
        Prefs::setString("Sound", "On");
        AudioListener::setVolume(1.0f);
    } else {
        AudioListener::setVolume(0.0f);
        showSprite(OffTexture);
        Prefs::setString("Sound", "Off");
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
