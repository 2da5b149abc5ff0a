#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace mh {

/// The sound card through OpenAL Soft: one device and one context for the process's windowed
/// run. Without a device every call does nothing, so the game runs on in silence.
class AudioDevice {
public:
    /// An OpenAL source name; 0 is no source.
    using SourceId = std::uint32_t;

    /// Opens the default device; logs one sentence when there is none.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool available() const { return context_ != nullptr; }

    SourceId createSource();
    void deleteSource(SourceId source);
    /// Starts `clip` on `source` from its beginning (a playing source restarts).
    void play(SourceId source, const std::string& clip, float gain, bool loop);
    void stop(SourceId source);
    void setGain(SourceId source, float gain);
    void setLooping(SourceId source, bool loop);
    bool isSourcePlaying(SourceId source) const;
    /// Buffers made so far; each clip name is synthesized once.
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    std::uint32_t bufferFor(const std::string& clip);

    // Opaque so the OpenAL headers stay out of this one.
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::unordered_map<std::string, std::uint32_t> buffers_;
};

} // namespace mh
