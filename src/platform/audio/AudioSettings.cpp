#include "platform/audio/AudioSettings.h"

#include <algorithm>

namespace mh {
namespace {
// A NaN from a broken slider or a bad stored value counts as silence, not as a loud NaN gain.
float unit(float v) {
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}
} // namespace

AudioSettings& AudioSettings::current() {
    static AudioSettings settings;
    return settings;
}

float AudioSettings::gain(float volume, bool isMusic, float listener) const {
    return unit(volume) * unit(isMusic ? music : effects) * unit(master) * unit(listener);
}

} // namespace mh
