#pragma once

namespace mh {

/// The player's volumes, each 0..1. They scale beneath the listener volume that the sound
/// toggle sets, so switching sound off and on again keeps the mix the player chose.
struct AudioSettings {
    float master = 1.0f;
    float music = 0.7f;
    float effects = 1.0f;

    /// The settings of this run; the settings screen writes them and they apply at once.
    static AudioSettings& current();
    /// The gain a source of `volume` plays at on its channel, under the listener's volume.
    float gain(float volume, bool music, float listener) const;
};

} // namespace mh
