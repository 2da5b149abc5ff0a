#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Easing.h"

#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// Runs the tweens of the object it sits on (the tween service adds it on first use).
class TweenRunner : public Behaviour {
    MH_COMPONENT(TweenRunner)

    enum class Property { Position, Scale };

    struct Track {
        Property property = Property::Position;
        bool local = false;
        /// Which coordinates the track drives.
        bool axes[3] = {false, false, false};
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        /// moveTo: `from` is read when the delay has passed.
        bool fromAtStart = false;
        float time = 1.0f;
        float delay = 0.0f;
        Ease ease = Ease::OutExpo;
        bool ignoreTimeScale = false;
        float elapsed = 0.0f;
        bool started = false;
    };

    /// Adds a track, first finishing the track of the same property it replaces.
    void add(const Track& track);
    /// Jumps a running track of that property to its end and drops it.
    void finish(Property property);
    const std::vector<Track>& tracks() const { return tracks_; }
    bool tweening() const { return !tracks_.empty(); }

    void update() override;

    /// The property's current value as a track of this kind reads it.
    glm::vec3 read(Property property, bool local) const;

private:
    void write(const Track& track, const glm::vec3& value);
    std::vector<Track> tracks_;
};

} // namespace mh
