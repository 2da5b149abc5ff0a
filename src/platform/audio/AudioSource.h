#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace mh {

/// Plays a named clip. The backend (when there is an audio device) mixes what is playing;
/// the play state and volume are plain fields, so tests can read them.
class AudioSource : public Behaviour {
    MH_COMPONENT(AudioSource)

    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void awake() override {
        if (playOnAwake) play();
    }
    void onDisable() override { playing_ = false; }
    void play() {
        playing_ = true;
        ++playCount_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// How often play() was called; lets tests tell a replay from a sound that kept playing.
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};

} // namespace mh
