/*
 * Plays clips through OpenAL: synthesized samples become buffers, and a buffer is attached to a
 * source to be heard. The constructor opens the device and starts a background task that makes the
 * samples; the first play collects them, and later plays look the buffer up by clip name. Without
 * a context, or for source 0, the calls return early. Sources belong to the caller, who deletes
 * them before this object goes, since the destructor frees only buffers, context and device.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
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
    // Every voice keeps room for each effect send; the game uses no effects, so it asks for none.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    // Either step can fail after an earlier one succeeded, so whatever exists is undone in reverse
    // order. Both members then stay null, which keeps available() false for the object's whole
    // life.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Log::warning("No audio device is available; the game runs silent.");
        return;
    }
    device_ = device;
    context_ = context;
    alGetError(); // start from a clear error flag
    // The task captures nothing and hands its map over only through the future, so buffers_ needs
    // no lock.
    making_ = std::async(std::launch::async, [] {
        std::map<std::string, Samples, std::less<>> clips;
        for (const std::string& name : ClipSynth::names())
            clips.emplace(name, ClipSynth::synthesize(name));
        return clips;
    });
}

AudioDevice::~AudioDevice() {
    if (making_.valid()) making_.wait();
    if (!available()) return;
    // OpenAL refuses to delete a buffer still attached to a source, so the sources must be gone by
    // now. An entry of 0, left by a failed clip, is ignored.
    for (auto& [name, buffer] : buffers_) {
        ALuint b = buffer;
        alDeleteBuffers(1, &b);
    }
    // A context must not be current when it is destroyed, and the device closes after its context.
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
    // Drops any error unreported, so the next check does not blame a later call for it.
    alGetError();
}

std::uint32_t AudioDevice::bufferFor(std::string_view clip) {
    // get() waits if the task still runs and leaves the future invalid, so this branch is taken
    // once.
    if (making_.valid()) {
        // Every clip becomes a buffer at the first play: a clip first heard mid-drive then
        // allocates nothing, and its samples live once, in the device.
        for (auto& [name, samples] : making_.get())
            makeBuffer(name, samples);
    }
    // The stored buffer can be 0 for a clip that failed before; play then leaves the source as it
    // was.
    if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
    if (!ClipSynth::isKnown(clip))
        Log::warning("There is no sound for the clip \"" + std::string(clip) +
                     "\"; a short blip plays instead.");
    return makeBuffer(clip, ClipSynth::synthesize(clip));
}

std::uint32_t AudioDevice::makeBuffer(std::string_view clip, const Samples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!succeeded("create a sound buffer")) buffer = 0;
    if (buffer != 0) {
        // The size is in bytes: 1000 samples of 16 bits make 2000. OpenAL copies the data, so the
        // samples may be freed afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     ClipSynth::kSampleRate);
        if (!succeeded("fill a sound buffer")) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    // A failed buffer is remembered too, so a broken clip is tried and reported once.
    buffers_.emplace(std::string(clip), buffer);
    return buffer;
}

void AudioDevice::play(SourceId source, std::string_view clip, float gain, bool loop) {
    if (!available() || source == 0) return;
    const ALuint buffer = bufferFor(clip);
    if (buffer == 0) return;
    // OpenAL refuses to change the buffer of a playing source, so the stop has to come first.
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

void AudioDevice::setPitch(SourceId source, float pitch) {
    if (!available() || source == 0) return;
    // OpenAL refuses a pitch of 0 or below; a broken value plays at the normal rate.
    alSourcef(source, AL_PITCH, pitch > 0.0f ? std::min(pitch, 4.0f) : 1.0f);
    succeeded("set a sound's pitch");
}

// The world is left-handed (z forward), OpenAL right-handed (z backward): z changes sign.
void AudioDevice::setPlacement(SourceId source, bool spatial, const glm::vec3& position,
                               float nearDistance) {
    if (!available() || source == 0) return;
    // A relative source at the origin sits on the listener wherever that moves. A spatial one at
    // (1, 2, 3) is handed over as (1, 2, -3).
    alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    const glm::vec3 at = spatial ? glm::vec3(position.x, position.y, -position.z) : glm::vec3(0);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, nearDistance > 0.1f ? nearDistance : 0.1f);
    succeeded("place a sound");
}

void AudioDevice::setListener(const glm::vec3& position, const glm::quat& rotation) {
    if (!available()) return;
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // OpenAL takes the forward vector, then the up vector. With no rotation this gives (0, 0, -1)
    // and (0, 1, 0), its own default pose.
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    succeeded("place the listener");
}

bool AudioDevice::isSourcePlaying(SourceId source) const {
    if (!available() || source == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return alGetError() == AL_NO_ERROR && state == AL_PLAYING;
}

} // namespace mh
