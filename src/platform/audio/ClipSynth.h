#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// Makes the game's sounds from their clip names, so the game ships no sound files.
/// Every clip is 16-bit mono PCM at kSampleRate; the same name always gives the same samples.
class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;
    /// Loudest sample any clip reaches, leaving headroom for several sounds at once.
    static constexpr std::int16_t kPeak = 26000;

    /// The samples for `name`; an unknown name gets a neutral short blip.
    static std::vector<std::int16_t> synthesize(std::string_view name);
    static bool isKnown(std::string_view name);
    /// Clips made to repeat seamlessly (they start and end at rest).
    static bool isLoop(std::string_view name);
    /// Every name with a sound of its own.
    static std::vector<std::string> names();
};

} // namespace mh
