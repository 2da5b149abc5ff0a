#pragma once

#include "platform/core/Behaviour.h"

#include <string>
#include <vector>

namespace mh {

/// Plays a named clip. The backend (when there is an audio device) mixes what is playing;
/// the play state and volume are plain fields, so tests can read them.
class AudioSource : public Behaviour {
    MH_COMPONENT(AudioSource)

    /// Which of the player's volumes scales it.
    enum class Channel { Effects, Music };

    std::string clip;
    float volume = 1.0f;
    /// Playback rate: 2 plays an octave higher and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    Channel channel = Channel::Effects;
    /// Heard from where its object stands, fading with the listener's distance beyond
    /// `nearDistance` metres; otherwise heard the same everywhere.
    bool spatial = false;
    float nearDistance = 6.0f;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void awake() override {
        if (playOnAwake) play();
    }
    void onEnable() override;
    void onDisable() override;
    void play() {
        playing_ = true;
        ++playCount_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// How often play() was called; lets tests tell a replay from a sound that kept playing.
    int playCount() const { return playCount_; }

    /// The sources that can be heard now: enabled, on shown objects. The mixer walks only
    /// these, never the hidden rest of the scene.
    static const std::vector<AudioSource*>& audible();

private:
    bool playing_ = false;
    int playCount_ = 0;
    bool listed_ = false;
};

} // namespace mh
