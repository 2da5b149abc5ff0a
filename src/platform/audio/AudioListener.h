#pragma once

namespace mh {

/// The global listener volume: 1 plays everything at its own volume, 0 mutes the game.
class AudioListener {
public:
    static float volume();
    static void setVolume(float volume);
};

} // namespace mh
