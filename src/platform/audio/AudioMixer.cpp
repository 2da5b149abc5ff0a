#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace mh {

AudioMixer::~AudioMixer() {
    for (auto& [k, source] : sources_)
        device_.deleteSource(source);
}

void AudioMixer::sync(Engine& engine) {
    if (!device_.available()) return;
    // Hidden objects are walked too: they were stopped by onDisable and must fall silent.
    // The walk only reaches live components, so a destroyed one (or a slot reused under a
    // new generation) drops out and its source is freed.
    std::vector<AudioSourceState> live;
    const float listener = AudioListener::volume();
    for (AudioSource* s : engine.findObjectsOfType<AudioSource>(true)) {
        live.push_back({s->handle(), s->clip, std::clamp(s->volume, 0.0f, 1.0f) * listener, s->loop,
                        s->isPlaying(), s->playCount()});
    }

    using Kind = AudioMixAction::Kind;
    for (const AudioMixAction& a : plan_.update(live)) {
        auto it = sources_.find(key(a.id));
        switch (a.kind) {
        case Kind::Start:
            if (it == sources_.end()) {
                const AudioDevice::SourceId source = device_.createSource();
                if (source == 0) break;
                it = sources_.emplace(key(a.id), source).first;
            }
            device_.play(it->second, a.clip, a.gain, a.loop);
            break;
        case Kind::Stop:
            if (it != sources_.end()) device_.stop(it->second);
            break;
        case Kind::Update:
            if (it != sources_.end()) {
                device_.setGain(it->second, a.gain);
                device_.setLooping(it->second, a.loop);
            }
            break;
        case Kind::Release:
            if (it != sources_.end()) {
                device_.deleteSource(it->second);
                sources_.erase(it);
            }
            break;
        }
    }
}

} // namespace mh
