#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// The sound card through OpenAL Soft: one device and one context for the process's windowed
/// run. Without a device every call does nothing, so the game runs on in silence.
class AudioDevice {
public:
    /// An OpenAL source name; 0 is no source.
    using SourceId = std::uint32_t;

    /// Opens the default device and starts making every clip on a thread of its own, so the
    /// first frames need not wait for it; logs one sentence when there is no device.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool available() const { return context_ != nullptr; }

    SourceId createSource();
    void deleteSource(SourceId source);
    /// Starts `clip` on `source` from its beginning (a playing source restarts).
    void play(SourceId source, std::string_view clip, float gain, bool loop);
    void stop(SourceId source);
    void setGain(SourceId source, float gain);
    void setLooping(SourceId source, bool loop);
    void setPitch(SourceId source, float pitch);
    /// A spatial source is heard from `position` (world metres), fading beyond `nearDistance`;
    /// any other sits on the listener.
    void setPlacement(SourceId source, bool spatial, const glm::vec3& position, float nearDistance);
    /// Where the game is heard from (world coordinates, the camera's pose).
    void setListener(const glm::vec3& position, const glm::quat& rotation);
    bool isSourcePlaying(SourceId source) const;
    /// Buffers made so far: every known clip's from the first play on, and each unknown name
    /// played; each is made once.
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    using Samples = std::vector<std::int16_t>;
    std::uint32_t bufferFor(std::string_view clip);
    std::uint32_t makeBuffer(std::string_view clip, const Samples& samples);

    // Opaque so the OpenAL headers stay out of this one.
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::map<std::string, std::uint32_t, std::less<>> buffers_;
    /// The clips being made in the background, all made buffers at the first play.
    std::future<std::map<std::string, Samples, std::less<>>> making_;
};

} // namespace mh
