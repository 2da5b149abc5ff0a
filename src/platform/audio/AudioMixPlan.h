#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mh {

/// What the mixer sees of one live AudioSource in a frame.
struct AudioSourceState {
    HandleId id;
    std::string clip;
    float gain = 1.0f; // the source's volume times the listener's
    bool loop = false;
    bool playing = false;
    int playCount = 0;
};

/// One change the backend must make to the sound it keeps for a component.
struct AudioMixAction {
    enum class Kind {
        Start,   // (re)start the clip from the beginning
        Stop,    // the component stopped or was hidden
        Update,  // gain or looping changed while playing
        Release, // the component is gone: free its sound source
    };
    Kind kind;
    HandleId id;
    std::string clip;
    float gain = 1.0f;
    bool loop = false;

    friend bool operator==(const AudioMixAction&, const AudioMixAction&) = default;
};

/// The mixer's decisions, kept apart from the sound calls so they can be tested without a
/// device: given this frame's component states, what to start, stop, change and free.
class AudioMixPlan {
public:
    std::vector<AudioMixAction> update(const std::vector<AudioSourceState>& live);
    bool tracks(HandleId id) const { return tracked_.contains(key(id)); }

private:
    struct Tracked {
        HandleId id;
        int playCount = 0;
        bool playing = false;
        float gain = 1.0f;
        bool loop = false;
        std::uint64_t seenFrame = 0;
    };
    static std::uint64_t key(HandleId id) {
        return (std::uint64_t(id.index) << 32) | id.generation;
    }

    std::unordered_map<std::uint64_t, Tracked> tracked_;
    std::uint64_t frame_ = 0;
};

} // namespace mh
