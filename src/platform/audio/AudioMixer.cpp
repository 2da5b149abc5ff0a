/*
 * Carries the state of the audible AudioSource components over to the device. Each sync takes a
 * snapshot of them, lets the plan compare it with the frame before, and turns the resulting
 * actions into device calls. sources_ links a component's handle to its device source from the
 * first successful Start until Release.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace mh {

// The device is held by reference and used here, so it must outlive the mixer.
AudioMixer::~AudioMixer() {
    for (auto& [k, source] : sources_)
        device_.deleteSource(source);
}

void AudioMixer::sync(Engine&) {
    if (!device_.available()) return;
    if (const AudioListener* ears = AudioListener::current())
        device_.setListener(ears->transform().position(), ears->transform().rotation());

    // Only audible sources are walked: a hidden one was stopped by onDisable and has left the
    // list, so the plan sees it gone and its device source is freed. A slot reused under a new
    // generation is a new source.
    const float listener = AudioListener::volume();
    const AudioSettings& volumes = AudioSettings::current();
    live_.clear();
    for (const AudioSource* s : AudioSource::audible()) {
        AudioSourceState state;
        state.id = s->handle();
        state.clip = s->clip;
        // A music source at volume 0.5, with music at 0.7 and both master and listener at 1, plays
        // at 0.35.
        state.gain = volumes.gain(s->volume, s->channel == AudioSource::Channel::Music, listener);
        state.loop = s->loop;
        state.playing = s->isPlaying();
        state.playCount = s->playCount();
        state.pitch = s->pitch;
        state.spatial = s->spatial;
        state.position = s->transform().position();
        state.nearDistance = s->nearDistance;
        live_.push_back(state);
    }

    using Kind = AudioMixAction::Kind;
    for (const AudioMixAction& a : plan_.update(live_)) {
        auto it = sources_.find(a.id);
        switch (a.kind) {
        case Kind::Start:
            if (it == sources_.end()) {
                const AudioDevice::SourceId source = device_.createSource();
                // Nothing is stored on failure, so later actions for this component find no entry
                // and do nothing until another Start tries again.
                if (source == 0) break;
                it = sources_.emplace(a.id, source).first;
            }
            // Pitch and place are set before play, so the clip does not begin with the values of
            // an earlier sound.
            device_.setPitch(it->second, a.pitch);
            device_.setPlacement(it->second, a.spatial, a.position, a.nearDistance);
            device_.play(it->second, a.clip, a.gain, a.loop);
            break;
        case Kind::Stop:
            // The device source is kept after a stop, and the next Start uses it again.
            if (it != sources_.end()) device_.stop(it->second);
            break;
        case Kind::Update:
            if (it != sources_.end()) {
                device_.setGain(it->second, a.gain);
                device_.setLooping(it->second, a.loop);
                device_.setPitch(it->second, a.pitch);
                device_.setPlacement(it->second, a.spatial, a.position, a.nearDistance);
            }
            break;
        case Kind::Release:
            // A component that never got a device source can be released too, and has nothing to
            // free.
            if (it != sources_.end()) {
                device_.deleteSource(it->second);
                sources_.erase(it);
            }
            break;
        }
    }
}

} // namespace mh
