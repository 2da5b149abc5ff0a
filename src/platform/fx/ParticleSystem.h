#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// A particle effect that can be played and stopped; the renderer draws the live bursts.
class ParticleSystem : public Behaviour {
    MH_COMPONENT(ParticleSystem)

    bool playOnAwake = false;
    float duration = 1.0f;
    bool loop = false;

    void awake() override {
        if (playOnAwake) play();
    }
    void update() override;
    void play() {
        playing_ = true;
        age_ = 0.0f;
        ++playCount_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    float age() const { return age_; }

private:
    bool playing_ = false;
    float age_ = 0.0f;
    int playCount_ = 0;
};

} // namespace mh
