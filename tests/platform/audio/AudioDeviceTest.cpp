/*
 * Exercises the sound device and the mixer that drives it from a scene's sound components. The
 * device hands out source ids and plays clips on them by name, building buffers as needed. On each
 * sync the mixer looks at the components and takes or gives back device sources, so its source
 * count should follow what is playing. The engine has to run a frame before a sync for scene
 * changes to show.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/AllocationCounter.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <memory>

namespace mh {
namespace {

/// A real OpenAL Soft device on its null output: nothing is heard, everything else is real.
class AudioDeviceTest : public test::EngineFixture {
protected:
    AudioDeviceTest() {
        // OpenAL Soft reads this variable when it starts up, so it must be set before the device
        // is constructed. The last argument replaces a value already in the environment.
        setenv("ALSOFT_DRIVERS", "null", 1);
        device = std::make_unique<AudioDevice>();
    }
    void SetUp() override {
        if (!device->available()) GTEST_SKIP() << "OpenAL Soft's null output cannot open here.";
    }
    // The listener volume is static and outlives a test, and the mixer test lowers it to 0.3, so
    // it is put back for whatever runs next.
    ~AudioDeviceTest() override { AudioListener::setVolume(1.0f); }

    bool anySoundFailure() const {
        for (const LogLine& line : log.lines())
            if (line.text.starts_with("The sound system failed")) return true;
        return false;
    }

    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, PlaysAClipAndMakesEachBufferOnce) {
    const AudioDevice::SourceId source = device->createSource();
    ASSERT_NE(source, 0u);
    device->play(source, "engine", 0.5f, true);
    EXPECT_TRUE(device->isSourcePlaying(source));
    device->play(source, "engine", 0.5f, true);
    // The first play made every known clip's buffer, so a clip first heard later allocates
    // nothing on the frame that plays it.
    EXPECT_EQ(device->bufferCount(), ClipSynth::names().size());
    // Counting is switched on for this thread before the first reading. The device has played
    // already, so the cost of making buffers falls outside the measured stretch.
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    device->play(source, "coin", 1.0f, false);
    EXPECT_EQ(AllocationCounter::count(), before);
    device->play(source, "no_such_clip", 1.0f, false);
    device->play(source, "no_such_clip", 1.0f, false);
    // However many times an unknown name is played, it adds one buffer and one log message: the
    // second play reuses what the first made.
    EXPECT_EQ(device->bufferCount(), ClipSynth::names().size() + 1);
    EXPECT_EQ(
        log.count("There is no sound for the clip \"no_such_clip\"; a short blip plays instead."),
        1);
    device->stop(source);
    EXPECT_FALSE(device->isSourcePlaying(source));
    device->deleteSource(source);
    EXPECT_FALSE(anySoundFailure());
}

TEST_F(AudioDeviceTest, TheMixerFollowsTheComponents) {
    AudioMixer mixer(*device);
    AudioSource* sound = nullptr;
    loadScene("Sounds", [&](Scene& s) {
        auto& a = s.createObject("Engine").addComponent<AudioSource>();
        a.clip = "engine";
        a.loop = true;
        a.playOnAwake = true;
        sound = &a;
        s.createObject("Quiet").addComponent<AudioSource>().clip = "coin";
    });
    frames(1);
    mixer.sync(*engine);
    // Quiet has a clip but was never played, so it holds no device source.
    EXPECT_EQ(mixer.sourceCount(), 1u) << "only the playing source needs a device source";

    AudioListener::setVolume(0.3f);
    // Hidden, it falls silent and gives its device source back; shown and played, it takes one.
    sound->gameObject().setActive(false);
    frames(1);
    mixer.sync(*engine);
    EXPECT_EQ(mixer.sourceCount(), 0u);
    sound->gameObject().setActive(true);
    sound->play();
    frames(1);
    mixer.sync(*engine);
    EXPECT_EQ(mixer.sourceCount(), 1u);

    // Destruction waits for the end of the frame, so a frame must pass before the sync can find
    // the component gone. The pointer to its sound is not used after this.
    engine->destroy(*engine->findIncludingHidden("Engine"));
    frames(1);
    mixer.sync(*engine);
    EXPECT_EQ(mixer.sourceCount(), 0u);
    EXPECT_FALSE(anySoundFailure());
}

} // namespace
} // namespace mh
