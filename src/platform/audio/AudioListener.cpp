#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace mh {
namespace {
float& listenerVolume() {
    static float v = 1.0f;
    return v;
}
} // namespace

float AudioListener::volume() { return listenerVolume(); }
void AudioListener::setVolume(float volume) { listenerVolume() = std::clamp(volume, 0.0f, 1.0f); }

} // namespace mh
