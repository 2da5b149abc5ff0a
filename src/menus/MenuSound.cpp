/*
 * Fills in a missing sound preference before reading it, so a first run starts at full volume.
 */
#include "menus/MenuSound.h"

#include "platform/audio/AudioListener.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

namespace mh {

void setUpMenuSound() {
    if (!Prefs::hasKey(prefkeys::Sound)) Prefs::setString(prefkeys::Sound, "On");
    AudioListener::setVolume(Prefs::getString(prefkeys::Sound) == "On" ? 1.0f : 0.0f);
}

} // namespace mh
