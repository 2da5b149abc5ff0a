#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mh {

/// What the mixer sees of one audible AudioSource in a frame. The clip's name is borrowed
/// from the component for the frame.
struct AudioSourceState {
    HandleId id;
    std::string_view clip;
    float gain = 1.0f; // the source's volume times its channel's and the listener's
    bool loop = false;
    bool playing = false;
    int playCount = 0;
    float pitch = 1.0f;
    bool spatial = false;
    glm::vec3 position{0.0f}; // spatial sources: where it is heard from
    float nearDistance = 6.0f;
};

/// One change the backend must make to the sound it keeps for a component.
struct AudioMixAction {
    enum class Kind {
        Start,   // (re)start the clip from the beginning
        Stop,    // the component stopped, was hidden or went away
        Update,  // gain, looping, pitch or place changed while playing
        Release, // the component is gone: free its sound source
    };
    Kind kind;
    HandleId id;
    std::string_view clip;
    float gain = 1.0f;
    bool loop = false;
    float pitch = 1.0f;
    bool spatial = false;
    glm::vec3 position{0.0f};
    float nearDistance = 6.0f;

    friend bool operator==(const AudioMixAction&, const AudioMixAction&) = default;
};

/// The mixer's decisions, kept apart from the sound calls so they can be tested without a
/// device: given this frame's audible sources, what to start, stop, change and free. A frame
/// in which nothing new is tracked allocates nothing.
class AudioMixPlan {
public:
    /// The actions for this frame; valid until the next call.
    const std::vector<AudioMixAction>& update(const std::vector<AudioSourceState>& live);
    bool tracks(HandleId id) const { return tracked_.contains(id); }

private:
    struct Tracked {
        HandleId id;
        int playCount = 0;
        bool playing = false;
        float gain = 1.0f;
        bool loop = false;
        float pitch = 1.0f;
        glm::vec3 position{0.0f};
        std::uint64_t seenFrame = 0;
    };
    std::unordered_map<HandleId, Tracked> tracked_;
    std::vector<AudioMixAction> actions_;
    std::vector<HandleId> gone_;
    std::uint64_t frame_ = 0;
};

} // namespace mh
