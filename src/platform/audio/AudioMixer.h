#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixPlan.h"

#include <unordered_map>
#include <vector>

namespace mh {

class Engine;

/// Makes the AudioSource components heard: once per frame it compares the audible sources
/// with what it played so far and keeps one device source per component. In a frame in which
/// no new source sounds it allocates nothing.
class AudioMixer {
public:
    explicit AudioMixer(AudioDevice& device) : device_(device) {}
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Call after each engine frame.
    void sync(Engine& engine);
    /// Device sources held, one per component that has made a sound.
    std::size_t sourceCount() const { return sources_.size(); }

private:
    AudioDevice& device_;
    AudioMixPlan plan_;
    std::vector<AudioSourceState> live_;
    std::unordered_map<HandleId, AudioDevice::SourceId> sources_;
};

} // namespace mh
