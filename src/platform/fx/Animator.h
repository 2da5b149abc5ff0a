#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

#include <string>

namespace mh {

/// Plays a named animation while enabled; the game only switches it on and off. Disabling it
/// freezes the animation where it stands, and enabling it goes on from there.
class Animator : public Behaviour {
    MH_COMPONENT(Animator)

    std::string animation;
    /// Playback speed: 1 plays the animation at its own pace.
    float speed = 1.0f;

    void update() override { time_ += Time::deltaTime() * speed; }
    /// Seconds of the animation played so far.
    float time() const { return time_; }

private:
    float time_ = 0.0f;
};

} // namespace mh
