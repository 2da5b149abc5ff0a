#include "platform/audio/AudioSettings.h"

#include <gtest/gtest.h>
#include <limits>

namespace mh {
namespace {

TEST(AudioSettings, VolumesMultiplyBeneathTheSoundToggle) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        AudioSettings settings;
        float volume;
        bool music;
        float listener;
        float expected;
    };
    const Case cases[] = {
        {{1.0f, 0.7f, 1.0f}, 1.0f, false, 1.0f, 1.0f},
        {{1.0f, 0.7f, 1.0f}, 1.0f, true, 1.0f, 0.7f},
        {{0.5f, 0.5f, 0.8f}, 0.5f, false, 1.0f, 0.2f}, // master × effects × the source's own
        {{0.5f, 0.5f, 0.8f}, 1.0f, true, 0.0f, 0.0f},  // the toggle off silences everything
        {{1.0f, 0.0f, 1.0f}, 1.0f, true, 1.0f, 0.0f},  // music off, effects still heard
        {{1.0f, 0.0f, 1.0f}, 1.0f, false, 1.0f, 1.0f},
        {{2.0f, 1.0f, -1.0f}, 1.0f, false, 1.0f, 0.0f}, // out-of-range values are held to 0..1
        {{2.0f, 1.0f, 1.0f}, 3.0f, true, 1.0f, 1.0f},
        {{kNaN, 1.0f, 1.0f}, 1.0f, false, 1.0f, 0.0f}, // a broken value is silence, not noise
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.settings.gain(c.volume, c.music, c.listener), c.expected)
            << c.settings.master << " " << c.settings.music << " " << c.settings.effects;
}

} // namespace
} // namespace mh
