#include "platform/audio/AudioDevice.h"

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>

namespace mh {
namespace {

ALCdevice* asDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
    return static_cast<ALCcontext*>(p);
}

/// Reads and clears OpenAL's error flag; a failing call logs once and the sound is skipped.
bool succeeded(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    Log::warning(std::string("The sound system failed to ") + what + " (OpenAL error " +
                 std::to_string(error) + ").");
    return false;
}

} // namespace

AudioDevice::AudioDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Log::warning("No audio device is available; the game runs silent.");
        return;
    }
    device_ = device;
    context_ = context;
    alGetError(); // start from a clear error flag
}

AudioDevice::~AudioDevice() {
    if (!available()) return;
    for (auto& [name, buffer] : buffers_) {
        ALuint b = buffer;
        alDeleteBuffers(1, &b);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

AudioDevice::SourceId AudioDevice::createSource() {
    if (!available()) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    return succeeded("create a sound source") ? source : 0;
}

void AudioDevice::deleteSource(SourceId source) {
    if (!available() || source == 0) return;
    ALuint s = source;
    alSourceStop(s);
    alDeleteSources(1, &s);
    alGetError();
}

std::uint32_t AudioDevice::bufferFor(const std::string& clip) {
    if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
    if (!ClipSynth::isKnown(clip))
        Log::warning("There is no sound for the clip \"" + clip +
                     "\"; a short blip plays instead.");
    const auto samples = ClipSynth::synthesize(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!succeeded("create a sound buffer")) buffer = 0;
    if (buffer != 0) {
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     ClipSynth::kSampleRate);
        if (!succeeded("fill a sound buffer")) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    // A failed buffer is remembered too, so a broken clip is tried and reported once.
    buffers_.emplace(clip, buffer);
    return buffer;
}

void AudioDevice::play(SourceId source, const std::string& clip, float gain, bool loop) {
    if (!available() || source == 0) return;
    const ALuint buffer = bufferFor(clip);
    if (buffer == 0) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    succeeded("play a sound");
}

void AudioDevice::stop(SourceId source) {
    if (!available() || source == 0) return;
    alSourceStop(source);
    succeeded("stop a sound");
}

void AudioDevice::setGain(SourceId source, float gain) {
    if (!available() || source == 0) return;
    alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
    succeeded("set a sound's volume");
}

void AudioDevice::setLooping(SourceId source, bool loop) {
    if (!available() || source == 0) return;
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    succeeded("set a sound's looping");
}

bool AudioDevice::isSourcePlaying(SourceId source) const {
    if (!available() || source == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return alGetError() == AL_NO_ERROR && state == AL_PLAYING;
}

} // namespace mh
