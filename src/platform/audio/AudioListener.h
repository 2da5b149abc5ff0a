#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// The ears of the game. The volume is global: 1 plays everything at its own volume, 0 mutes
/// the game (the sound toggle). As a component, on a camera, it also says where spatial
/// sounds are heard from; without one they are heard from the world's origin.
class AudioListener : public Behaviour {
    MH_COMPONENT(AudioListener)

    static float volume();
    static void setVolume(float volume);
    /// The shown listener enabled last, or nullptr.
    static const AudioListener* current();

    ~AudioListener() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace mh
