/*
 * Keeps one volume and one pointer to the listener enabled last, both shared by the whole program
 * and read by AudioMixer::sync.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace mh {
namespace {
float& listenerVolume() {
    static float v = 1.0f;
    return v;
}
const AudioListener*& currentListener() {
    static const AudioListener* listener = nullptr;
    return listener;
}
} // namespace

float AudioListener::volume() {
    return listenerVolume();
}
// Not a number counts as silence.
void AudioListener::setVolume(float volume) {
    listenerVolume() = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

const AudioListener* AudioListener::current() {
    return currentListener();
}

AudioListener::~AudioListener() {
    if (currentListener() == this) currentListener() = nullptr;
}
void AudioListener::onEnable() {
    currentListener() = this;
}
void AudioListener::onDisable() {
    // Only the current listener clears the pointer: if B is enabled before A is disabled, B stays
    // current.
    if (currentListener() == this) currentListener() = nullptr;
}

} // namespace mh
