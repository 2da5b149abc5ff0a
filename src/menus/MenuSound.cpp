#include "menus/MenuSound.h"

#include "platform/audio/AudioListener.h"
#include "platform/store/Prefs.h"

namespace mh {

void setUpMenuSound() {
    if (!Prefs::hasKey("Sound")) Prefs::setString("Sound", "On");
    AudioListener::setVolume(Prefs::getString("Sound") == "On" ? 1.0f : 0.0f);
}

} // namespace mh
