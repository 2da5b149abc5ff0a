#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace mh {
namespace {
std::vector<AudioSource*>& audibleList() {
    static std::vector<AudioSource*> list;
    return list;
}
} // namespace

// A copy (an instantiated template) is listed when it is shown, like any other source.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), volume(other.volume), pitch(other.pitch),
      loop(other.loop), playOnAwake(other.playOnAwake), channel(other.channel),
      spatial(other.spatial), nearDistance(other.nearDistance) {}

AudioSource::~AudioSource() {
    if (listed_) std::erase(audibleList(), this);
}

void AudioSource::onEnable() {
    if (listed_) return;
    audibleList().push_back(this);
    listed_ = true;
}

void AudioSource::onDisable() {
    playing_ = false;
    if (!listed_) return;
    std::erase(audibleList(), this);
    listed_ = false;
}

const std::vector<AudioSource*>& AudioSource::audible() {
    return audibleList();
}

} // namespace mh
